# Signals to programs a script started; sourced, never run. A script signals
# only through signal_child, so an id that was never set, was already reaped
# and reused, or belongs to another program gets nothing: as root, "kill -TERM
# -1" or "kill -TERM 0" would end every process or the script's own group.

# signal_child SIGNAL PID: sends SIGNAL to PID when it is a positive process
# id whose parent is the current (sub)shell; fails otherwise, sending nothing.
signal_child() {
  local sig=$1 pid=${2:-} stat
  [[ $pid =~ ^[1-9][0-9]*$ ]] || return 1
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
  # "pid (name) state ppid ...": the name may hold blanks and parentheses.
  stat=${stat##*) }
  set -- $stat
  [ "${2:-}" = "$BASHPID" ] || return 1
  kill "-$sig" "$pid" 2>/dev/null
}
