# Steps the developer scripts share; sourced, never run. The sourcing script
# sets root (the repository) and build (its build folder) first.

# shellcheck source=scripts/lib/children.sh
. "$root/scripts/lib/children.sh"

# configure_build: what is needed installed, the build folder configured on
# first use.
configure_build() {
  "$root/scripts/install-deps"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja
  fi
}

# build_targets TARGET...: configure_build, then only TARGETs built.
build_targets() {
  configure_build
  cmake --build "$build" --target "$@"
}

# launch_sim LINK LOG [SIMULATOR-OPTIONS...]: a simulated unit behind LINK in
# the background (its pid in sim_pid, its output appended to LOG); returns
# once LINK exists, or fails after 5 s.
launch_sim() {
  local link=$1 log=$2 _
  shift 2
  "$build/tools/unit-sim/zyvent-unit-sim" --link "$link" "$@" </dev/null >>"$log" 2>&1 &
  sim_pid=$!
  for _ in $(seq 100); do
    [ -e "$link" ] && return 0
    sleep 0.05
  done
  return 1
}

# stop_sim: ends the simulator launch_sim started, if it runs.
stop_sim() {
  if [ -n "${sim_pid:-}" ]; then
    signal_child TERM "$sim_pid" || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=
  fi
}
