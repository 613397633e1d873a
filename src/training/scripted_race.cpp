#include "training/scripted_race.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/keys.h"

namespace training {

namespace {

using platform::ScriptGroup;
using platform::ScriptStep;
namespace key = platform::key;

bool presses(const ScriptStep& step) {
  return step.kind == ScriptStep::Kind::Down || step.kind == ScriptStep::Kind::Tap;
}

bool starts_race(const ScriptGroup& group) {
  return std::any_of(group.steps.begin(), group.steps.end(), [](const ScriptStep& step) {
    return presses(step) && (step.key == key::kS || step.key == key::kEnter || step.key == key::kSpace);
  });
}

bool presses_any(const ScriptGroup& group) { return std::any_of(group.steps.begin(), group.steps.end(), presses); }

// What Platform::apply_step does to the keys; returns false for a close or termination.
bool apply(platform::Keyboard& keys, const ScriptGroup& group) {
  bool open = true;
  for (const ScriptStep& step : group.steps)
    if (!keys.take_step(step) && (step.kind == ScriptStep::Kind::Close || step.kind == ScriptStep::Kind::Terminate))
      open = false;
  return open;
}

}  // namespace

ScriptedRace scripted_race(const std::vector<ScriptGroup>& groups, std::size_t most_frames) {
  ScriptedRace race;
  platform::Keyboard keys;
  // The menu: one group a frame at most, each its waits after the one before.
  std::size_t next = 0;
  for (; next < groups.size(); ++next) {
    race.flips_before += groups[next].flips_before;
    apply(keys, groups[next]);
    if (starts_race(groups[next])) break;
  }
  if (next == groups.size()) throw platform::ScriptError("the script starts no race");
  ++next;
  race.flips_before += 2;  // the loading notice and the loaded screen
  // The loaded screen flushes the keys and takes groups, waits or not, until one presses a key.
  keys.flush();
  bool open = true;
  while (next < groups.size() && open) {
    const ScriptGroup& group = groups[next++];
    open = apply(keys, group);
    if (presses_any(group)) break;
  }
  // Each race frame asks for Escape, the close request and the five race keys, in that
  // order; each question may take the next group once its waits have passed.
  long due = 0;
  for (long frame = 0; open && race.frames.size() < most_frames; ++frame) {
    const auto ask = [&] {
      if (next < groups.size() && frame >= due + groups[next].flips_before) {
        open = apply(keys, groups[next++]) && open;
        due = frame;
      }
    };
    ask();
    if (keys.take_hits(key::kEscape) > 0) break;
    ask();
    if (!open) break;
    game::Controls controls;
    ask();
    controls.up = keys.down(key::kUp);
    ask();
    controls.down = keys.down(key::kDown);
    ask();
    controls.left = keys.down(key::kLeft);
    ask();
    controls.right = keys.down(key::kRight);
    ask();
    controls.reverse = keys.down(key::kR);
    race.frames.push_back(controls);
    if (next == groups.size()) break;
  }
  return race;
}

}  // namespace training
