# Cross-building for 64-bit ARM Debian (a Raspberry Pi or another arm64 box)
# on an amd64 Debian 12 with Debian's arm64 architecture added
# (scripts/install-deps arm64; scripts/package --arch arm64 does all of it):
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# Libraries and headers come from the multi-arch arm64 packages in
# /usr/lib/aarch64-linux-gnu. Qwt's arm64 packages are not multi-arch (they
# would remove the amd64 Qwt), so they are unpacked into a sysroot of the
# build instead, ZYVENT_SYSROOT (default <build>/sysroot), searched first.
# Qt's CMake files name the build machine's moc, uic, rcc and lrelease; the
# programs of our own that the build runs, and the tests, run under qemu.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT ZYVENT_SYSROOT)
  set(ZYVENT_SYSROOT "${CMAKE_BINARY_DIR}/sysroot" CACHE PATH
      "Root of the arm64 libraries that are not multi-arch (Qwt), searched before /")
endif()
# The compiler checks (try_compile) read this file again in folders of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZYVENT_SYSROOT)

# Libraries, headers and CMake packages only for arm64, from the sysroot first,
# then from the multi-arch folders of the machine itself; programs from the
# build machine.
set(CMAKE_FIND_ROOT_PATH "${ZYVENT_SYSROOT}" /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config (libmosquitto) reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR}
    "${ZYVENT_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# qemu-user runs the arm64 programs on the build machine: the PNG renderer
# during the build, the tests under ctest. It takes the arm64 loader and
# libraries from /lib and /usr/lib/aarch64-linux-gnu, Qwt by the programs'
# build RUNPATH.
find_program(ZYVENT_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(ZYVENT_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${ZYVENT_QEMU_AARCH64}")
endif()
