# Sourced by the window tests. start_display starts Xvfb on a display number the server
# picks itself (-displayfd: tests run side by side, and a number chosen at random can be
# taken) and with -noreset (the server otherwise resets when our probe, its last client,
# leaves, and a program connecting in that moment finds no display), exports DISPLAY once
# the server answers (up to 30 s on a busy machine) or fails the test, and removes the
# server when the test exits; find_window waits (up to 30 s) for the game's window (or one
# whose title matches the pattern given) and sets $window, or fails the test.
start_display() {
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true; cleanup' EXIT
  for _ in $(seq 300); do
    [[ "$(cat "$number_file")" =~ ^[0-9]+$ ]] && break
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.1
  done
  local number
  number="$(cat "$number_file")"
  rm -f "$number_file"
  [[ "$number" =~ ^[0-9]+$ ]] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$number"
  for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb on $DISPLAY does not answer"
  exit 1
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
