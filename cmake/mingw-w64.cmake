# Cross-compiling VORAN.exe and its tests for Windows x86-64 with mingw-w64 (POSIX threads).
# The tests run under Wine through scripts/wine, so ctest works as on the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORAN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORAN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORAN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VORAN_MINGW}-windres)
set(VORAN_DLLTOOL ${VORAN_MINGW}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${VORAN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in, so an exe needs no DLL beyond Windows' own; only
# -static takes winpthread along.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# GCC 12 at -O0 with C++23 and a static libstdc++ defines type_info::operator== twice.
set(CMAKE_CXX_FLAGS_DEBUG_INIT "-g -Og")

add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE _WIN32_WINNT=0x0A00)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine)
