#!/bin/sh
# run_arm64.sh SYSROOT PROGRAM [ARGUMENT...]: runs an arm64 program under qemu's user-mode emulator, with the
# libraries of SYSROOT. Mesa's JIT driver does not survive the emulator; its plain software driver draws the same.
sysroot=$1
shift
GALLIUM_DRIVER=softpipe exec qemu-aarch64-static -L "$sysroot" "$@"
