# Shared by the packaging tests that run the program on a virtual X display.
# Source it after setting $work (a scratch folder) and defining fail().
#
#   start_xvfb                       starts Xvfb (1280x1024); sets xvfb_pid and display
#   wait_window SECONDS TITLE [PID]  prints the id of a visible window titled
#                                    exactly TITLE; gives up early when PID ends

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  display=":$(head -n 1 "$work/display")"
}

wait_window() {
  local seconds=$1 title=$2 watched=${3:-} found
  for ((i = 0; i < seconds * 10; i++)); do
    found=$(DISPLAY=$display xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$found" ]; then echo "$found"; return 0; fi
    if [ -n "$watched" ]; then kill -0 "$watched" 2>/dev/null || return 1; fi
    sleep 0.1
  done
  return 1
}
