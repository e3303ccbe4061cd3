# The browser's programs: the game's page, and the checks' programs run in
# headless Chromium (testsupport/web/). Each is NAME.html with NAME.js and
# NAME.wasm beside it, a static page any web server can serve, on the page
# the game has (shell.html) and through the same page code (page.js and the
# three parts beside it).
set(webdir ${PROJECT_SOURCE_DIR}/platform/web)
function(quorvex_webprogram target)
  set_target_properties(${target} PROPERTIES SUFFIX .html)
  set(pagecode page.js elements.js box.js keys.js)
  list(TRANSFORM pagecode PREPEND ${webdir}/)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${webdir}/shell.html;${pagecode};${webdir}/touch.js")
  target_link_options(${target} PRIVATE
    # Its end ends the program: its objects go, and the page says so.
    -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1
    # Debian's emcc 3.1.6 fails calling its HTML minifier; the page is small.
    -sMINIFY_HTML=0
    # The page's side of the backend, by job: the program's connection, the
    # elements, the message box, the keyboard.
    --js-library=${webdir}/page.js
    --js-library=${webdir}/elements.js
    --js-library=${webdir}/box.js
    --js-library=${webdir}/keys.js
    # A touch screen: the window fitted to it, taps typing the letters.
    --pre-js=${webdir}/touch.js
    --shell-file=${webdir}/shell.html)
endfunction()

# A program of checks in the page, run in headless Chromium by the build's
# emulator (testsupport/web/run.py): its arguments come from the address,
# its output and exit status go back to the runner (testpage.js).
function(quorvex_webchecks target)
  quorvex_webprogram(${target})
  set(testpage ${PROJECT_SOURCE_DIR}/testsupport/web/testpage.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${testpage})
  target_link_options(${target} PRIVATE --pre-js=${testpage})
endfunction()

# A program whose message boxes wait inside it while the page runs on:
# Asyncify lets the code on the way to a wait pause and resume. It cannot
# tell what never waits: every function that may allocate memory or call
# through a pointer looks as if it might, and is built with a test of the
# pause at each call and around each stretch between calls. The painter,
# among them, paid that test in its loops over every cell in sight. It
# never shows a box (painting asks the page for nothing but the view and
# the health bar's description), and is named here to be left as it is. A
# name the program lacks fails the checks' builds (tools/asyncifylink.sh).
set(QUORVEX_NEVERWAITS "TForm1::drawgamescreen()")
list(JOIN QUORVEX_NEVERWAITS "\n" neverwaits)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/neverwaits.txt CONTENT "${neverwaits}\n")
function(quorvex_asyncify target)
  target_link_options(${target} PRIVATE
    -sASYNCIFY "-sASYNCIFY_REMOVE=@${PROJECT_BINARY_DIR}/neverwaits.txt")
  set(strict OFF)
  if(QUORVEX_WERROR)
    set(strict ON)
  endif()
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER
    "env;NODE_PATH=${QUORVEX_NODE_MODULES};bash;${PROJECT_SOURCE_DIR}/tools/asyncifylink.sh;${strict}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/neverwaits.txt)
endfunction()

quorvex_webprogram(quorvex)
quorvex_asyncify(quorvex)
# The game being played, offered below the window as a link and a file.
target_sources(quorvex PRIVATE
  ${PROJECT_SOURCE_DIR}/app/pagerecording.cpp ${PROJECT_SOURCE_DIR}/app/pagerecording.h)
set_property(TARGET quorvex APPEND PROPERTY LINK_DEPENDS
  "${webdir}/seed.js;${webdir}/recording.js;${webdir}/keep.js")
target_link_options(quorvex PRIVATE
  --pre-js=${webdir}/seed.js
  # A game to replay from the address, quorvex.html#game=...
  --pre-js=${webdir}/recording.js
  # The missions kept in the browser, and the last one continued.
  --pre-js=${webdir}/keep.js)

# The page in one file for a static host: quorvex-VERSION-web.zip holds the
# three files at its top, to unpack into the folder the host serves.
set(webzip ${PROJECT_BINARY_DIR}/quorvex-${PROJECT_VERSION}-web.zip)
add_custom_command(OUTPUT ${webzip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${webzip} --format=zip
    quorvex.html quorvex.js quorvex.wasm
  DEPENDS quorvex
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Packing the page into quorvex-${PROJECT_VERSION}-web.zip")
add_custom_target(webzip ALL DEPENDS ${webzip})
