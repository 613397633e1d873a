# Sourced by the window tests. start_display starts Xvfb on a display of its own, exports
# DISPLAY once the server answers (up to 30 s on a busy machine) and removes the server when
# the test exits; find_window waits (up to 30 s) for the game's window (or one whose title
# matches the pattern given) and sets $window, or fails the test.
start_display() {
  local display=":$((90 + RANDOM % 200))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true; cleanup' EXIT
  export DISPLAY="$display"
  for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

cleanup() { :; }  # a test may define its own

find_window() {
  local title="${1:-^Kurvenjagd\$}"
  window=""
  for _ in $(seq 300); do
    window="$(xdotool search --name "$title" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  echo "no window titled $title appeared"
  exit 1
}

# Waits up to 10 s for process $1 to end; otherwise kills it and fails the test saying $2.
expect_exit() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then
    kill "$1"
    echo "$2"
    exit 1
  fi
}

# Holds Escape until process $1 ends, or fails the test with "Escape did not end $2".
hold_escape_until_exit() {
  xdotool keydown Escape
  expect_exit "$1" "Escape did not end $2"
  xdotool keyup Escape
}
