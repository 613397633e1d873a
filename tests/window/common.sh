# Sourced by the window tests. start_display starts Xvfb on a display of its own, exports
# DISPLAY once the server answers (up to 30 s) and removes the server when the test exits; find_window waits (up to 30 s on a
# busy machine) for the game's window and sets $window, or fails the test.
start_display() {
  # Xvfb picks a free display itself and writes its number to fd 3, so tests that run at
  # once never share or kill each other's server.
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true; cleanup' EXIT
  for _ in $(seq 300); do [ -s "$number_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
  rm -f "$number_file"
  for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

cleanup() { :; }  # a test may define its own

find_window() {
  window=""
  for _ in $(seq 300); do
    window="$(xdotool search --name '^Kurvenjagd$' 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  echo "no window titled Kurvenjagd appeared"
  exit 1
}
