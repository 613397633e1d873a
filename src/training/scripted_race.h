#pragma once
// The race part of a key script: the keys each race frame reads, as the headless game
// reads them, and the flips the script makes before the race's first frame.
#include <cstddef>
#include <vector>

#include "game/race/controls.h"
#include "platform/key_script.h"

namespace training {

struct ScriptedRace {
  int flips_before = 0;
  std::vector<game::Controls> frames;  // until the script leaves the race or ends
};

// At most `most_frames` frames. Throws platform::ScriptError for a script that starts no race.
ScriptedRace scripted_race(const std::vector<platform::ScriptGroup>& groups, std::size_t most_frames);

}  // namespace training
