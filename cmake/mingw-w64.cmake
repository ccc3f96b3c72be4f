# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers, the POSIX-threads variant that
# C++ threads need; libraries are looked for only under the toolchain's folder and the prefixes given in
# CMAKE_PREFIX_PATH (the cross-built Qt and libpng).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(labs_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${labs_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${labs_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${labs_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${labs_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
