# The arm64 cross build that scripts/package --arch arm64 and scripts/test
# share; sourced, never run. The sourcing script sets root (the repository)
# and build (the arm64 build folder) first.

# configure_arm64_build [CMAKE-OPTIONS...]: the cross compiler, the arm64
# libraries and qemu installed (scripts/install-deps arm64), Qwt's arm64
# packages unpacked into <build>/sysroot, and the build folder configured on
# first use with the toolchain file, as a Release build (no debug
# information: it halves the cross build and the packages strip it anyway).
configure_arm64_build() {
  "$root/scripts/install-deps" arm64
  fill_arm64_sysroot "$build/sysroot"
  if [ ! -f "$build/build.ninja" ]; then
    local launcher=()
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" -DZYVENT_SYSROOT="$build/sysroot" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DZYVENT_BUILD_BENCH=OFF \
      "${launcher[@]}" "$@"
  elif ! grep -q '^CMAKE_TOOLCHAIN_FILE:.*aarch64-linux-gnu.cmake$' "$build/CMakeCache.txt"; then
    echo "$build is not an arm64 build (no cmake/aarch64-linux-gnu.cmake): use another folder" >&2
    return 2
  fi
}

# fill_arm64_sysroot DIR: Debian's arm64 Qwt (library and headers) unpacked
# below DIR. Its packages are not multi-arch: installing them would remove
# the amd64 Qwt, so dpkg never sees them. Done once per Qwt version.
fill_arm64_sysroot() {
  local dir=$1 version
  version=$(apt-cache policy libqwt-qt5-6:arm64 | sed -n 's/^ *Candidate: //p')
  if [ -z "$version" ] || [ "$version" = "(none)" ]; then
    echo "no arm64 Qwt known to apt (scripts/install-deps arm64 adds the architecture)" >&2
    return 1
  fi
  [ -f "$dir/.qwt-$version" ] && return 0
  rm -rf "$dir" "$dir.debs"
  mkdir -p "$dir" "$dir.debs"
  # apt's download user must be able to write there; root's own folders may be closed to it.
  (cd "$dir.debs" && apt-get download -q -o APT::Sandbox::User=root \
     "libqwt-qt5-6:arm64=$version" "libqwt-qt5-dev:arm64=$version" >/dev/null)
  local deb
  for deb in "$dir.debs"/*.deb; do
    dpkg-deb -x "$deb" "$dir"
  done
  rm -rf "$dir.debs"
  touch "$dir/.qwt-$version"
}
