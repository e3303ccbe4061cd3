# The browser build: Debian's Emscripten, whose optimizer (run by the link
# step under node) needs the acorn parser. The node first on the PATH may be
# another installation that does not look where Debian keeps its node
# modules, so every link is run with NODE_PATH pointing there.
set(QUORVEX_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where Emscripten is installed")
include(${QUORVEX_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

find_path(QUORVEX_NODE_MODULES acorn/package.json
  PATHS /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT QUORVEX_NODE_MODULES)
  message(FATAL_ERROR "The acorn module for node is missing (Debian: node-acorn)")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${QUORVEX_NODE_MODULES})
