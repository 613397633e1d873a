/*
 * Turns per-frame keys into a replay script. Only frames where the held keys change are written,
 * each after a wait of the frames since the last change. The script ends by releasing every key
 * and leaving the race with Escape.
 */
#include "par/lap_script.h"

#include <sstream>

namespace par {

namespace {

// A key that keeps its state writes nothing, so a frame that changes two keys gives two lines
// after one wait.
void change(std::string& script, const char* key, bool was, bool now) {
  if (was != now) script += std::string(now ? "down " : "up ") + key + "\n";
}

void change_all(std::string& script, const Keys& was, const Keys& now) {
  change(script, "Up", was.up, now.up);
  change(script, "Down", was.down, now.down);
  change(script, "Left", was.left, now.left);
  change(script, "Right", was.right, now.right);
}

}  // namespace

std::string lap_script(int menu_position, const std::vector<Keys>& later, const std::string& comment) {
  std::string script;
  std::istringstream lines(comment);
  for (std::string line; std::getline(lines, line);) script += "# " + line + "\n";
  script += menu_script(menu_position);
  // Starts from Up alone, the first race frame's keys that `later` leaves out, so a lap that keeps
  // only Up writes no change until another key differs.
  Keys held{true, false, false, false};
  int waiting = 0;  // frames since the last change
  for (const Keys& keys : later) {
    ++waiting;
    if (keys == held) continue;
    script += "wait " + std::to_string(waiting) + "\n";
    change_all(script, held, keys);
    held = keys;
    waiting = 0;
  }
  // The lap's time shows on the HUD for a moment before the race ends.
  script += "wait " + std::to_string(waiting + 1) + "\n";
  change_all(script, held, Keys{});
  return script + "wait 30\ntap Escape\nwait 3\n";
}

}  // namespace par
