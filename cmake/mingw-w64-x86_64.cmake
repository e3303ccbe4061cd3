# Cross-compiling the Windows program on Linux with MinGW-w64: 64-bit
# Windows, the compilers with POSIX threads (std::thread and friends work).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwprefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwprefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwprefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwprefix}-windres)

# Libraries and headers come from the MinGW-w64 tree only; programs (the
# build's own tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingwprefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
