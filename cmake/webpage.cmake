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

quorvex_webprogram(quorvex)
# The game being played, offered below the window as a link and a file.
target_sources(quorvex PRIVATE
  ${PROJECT_SOURCE_DIR}/app/pagerecording.cpp ${PROJECT_SOURCE_DIR}/app/pagerecording.h)
set_property(TARGET quorvex APPEND PROPERTY LINK_DEPENDS "${webdir}/seed.js;${webdir}/recording.js")
target_link_options(quorvex PRIVATE
  # A message box waits inside the program while the page runs on.
  -sASYNCIFY
  --pre-js=${webdir}/seed.js
  # A game to replay from the address, quorvex.html#game=...
  --pre-js=${webdir}/recording.js)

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
