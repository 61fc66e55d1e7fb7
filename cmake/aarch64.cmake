# Cross-compiles for 64-bit ARM Linux against a folder of Debian's arm64 packages, made by
# tools/scripts/arm64_sysroot.sh. Programs built here run under qemu's user-mode emulator; the content is cooked
# by the host build beside this one.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# The system linker knows only x86; mold links for both.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)

if(NOT KELVARO_SYSROOT)
    message(FATAL_ERROR "KELVARO_SYSROOT must name the arm64 packages' folder")
endif()
set(CMAKE_SYSROOT ${KELVARO_SYSROOT})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELVARO_SYSROOT)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/lib/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)

# The message compiler runs on the host; its version is the arm64 library's, as both come from one release.
set(Protobuf_PROTOC_EXECUTABLE /usr/bin/protoc)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/scripts/run_arm64.sh ${CMAKE_SYSROOT})
