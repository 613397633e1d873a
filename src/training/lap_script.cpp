/*
 * Turns the keys of each race frame into a key script: the comment as # lines, Right taps down to
 * the track's menu place, the race start, then down and up lines only where keys change, with
 * waits counting the frames between. At the end every key is released and Escape leaves the race.
 */
#include "training/lap_script.h"

#include <sstream>

namespace training {

namespace {

void change(std::string& script, const char* key, bool was, bool now) {
  // Emits a line only when the key changed between the two states.
  if (was != now) script += std::string(now ? "down " : "up ") + key + "\n";
}

void change_all(std::string& script, const game::Controls& was, const game::Controls& now) {
  change(script, "Up", was.up, now.up);
  change(script, "Down", was.down, now.down);
  change(script, "Left", was.left, now.left);
  change(script, "Right", was.right, now.right);
  change(script, "R", was.reverse, now.reverse);
}

}  // namespace

std::string lap_script(int menu_position, const std::vector<game::Controls>& frames, const std::string& comment) {
  std::string script;
  std::istringstream lines(comment);
  for (std::string line; std::getline(lines, line);) script += "# " + line + "\n";
  // Place 1 needs no moves; place 3 taps Right twice.
  for (int i = 1; i < menu_position; ++i) script += "tap Right\nwait 1\n";
  // The group after the loaded screen's key takes effect on the race's first frame.
  script += "tap S\nwait 1\ntap Enter\nwait 0\n";
  // held starts as game::Controls{}, the same state the end releases to, so keys held on the first
  // frame come out as down lines.
  game::Controls held;
  int waiting = 0;  // frames since the last group
  for (const game::Controls& keys : frames) {
    if (keys != held) {
      // A change on frame 0 writes no wait. Up from frame 0 and Left added at frame 10 give "down
      // Up", "wait 10", "down Left".
      if (waiting > 0) script += "wait " + std::to_string(waiting) + "\n";
      change_all(script, held, keys);
      held = keys;
      waiting = 0;
    }
    ++waiting;
  }
  // The frames of the last group, its final frame included.
  script += "wait " + std::to_string(waiting) + "\n";
  change_all(script, held, game::Controls{});
  return script + "wait 30\ntap Escape\nwait 3\n";
}

}  // namespace training
