#!/usr/bin/env bash
# A cross build's zyventctl reads a cross build's simulated unit, both under
# the emulator, as the two would run on the target: "status --json" must
# answer with the simulator's serial number, family and versions.
# Usage: status-json.sh EMULATOR ZYVENT-UNIT-SIM ZYVENTCTL
set -euo pipefail
emulator=$1 sim=$2 ctl=$3
# shellcheck source=../../scripts/lib/children.sh
. "$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/children.sh"

work=$(mktemp -d)
sim_pid=
cleanup() {
  # Only the simulator this script started.
  if [ -n "$sim_pid" ]; then
    signal_child TERM "$sim_pid" || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# Lock, settings and database of our own.
export TMPDIR=$work HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

"$emulator" "$sim" --link "$work/unit" --serial 60000 </dev/null >"$work/sim.log" 2>&1 &
sim_pid=$!
# qemu starts slowly: up to 60 s for the link to appear.
for _ in $(seq 600); do
  [ -e "$work/unit" ] && break
  signal_child 0 "$sim_pid" || break
  sleep 0.1
done
if [ ! -e "$work/unit" ]; then
  echo "the simulator did not start:" >&2
  cat "$work/sim.log" >&2
  exit 1
fi
grep -m1 'simulator' "$work/sim.log" || true

rc=0
"$emulator" "$ctl" status --json -p "$work/unit" >"$work/status.json" 2>"$work/status.err" || rc=$?
cat "$work/status.json"
if [ "$rc" -ne 0 ]; then
  echo "zyventctl status --json ended with $rc:" >&2
  cat "$work/status.err" >&2
  exit 1
fi
failed=0
for expected in '"serialNumber": *60000' '"family": *"[^"]+"' '"bootloaderVersion": *"[^"]+"' '"applicationVersion": *"[^"]+"' '"boardVersion": *"[^"]+"'; do
  if ! grep -Eq "$expected" "$work/status.json"; then
    echo "missing in the answer: $expected" >&2
    failed=1
  fi
done
exit $failed
