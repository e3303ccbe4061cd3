# The page players get: quorvex.html with quorvex.js and quorvex.wasm beside
# it, a static page any web server can serve.
set(webdir ${PROJECT_SOURCE_DIR}/platform/web)
set_target_properties(quorvex PROPERTIES SUFFIX .html
  LINK_DEPENDS "${webdir}/shell.html;${webdir}/page.js;${webdir}/seed.js")
target_link_options(quorvex PRIVATE
  # A message box waits inside the program while the page runs on.
  -sASYNCIFY
  # Quit ends the program: its objects go, and the page says so.
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1
  # Debian's emcc 3.1.6 fails calling its HTML minifier; the page is small.
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=ccall
  --js-library=${webdir}/page.js
  --pre-js=${webdir}/seed.js
  --shell-file=${webdir}/shell.html)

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
