#pragma once
// A training lap as a key script for the replay runner: it picks the track in the menu,
// starts the race, holds each frame's keys from the race's first frame to the lap's last,
// and leaves the race. The replay drives the same frames on the same clock, so its last
// lap takes the time the player drove.
#include <string>
#include <vector>

#include "game/race/controls.h"

namespace training {

// `frames`: the keys of every race frame since the race (re)started, up to the lap's end.
std::string lap_script(int menu_position, const std::vector<game::Controls>& frames, const std::string& comment);

}  // namespace training
