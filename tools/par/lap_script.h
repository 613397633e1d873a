#pragma once
// The key script of a found lap, for kurvenjagd-replay: it starts the game, opens the
// track from the menu, holds each frame's keys and leaves the race.
#include <string>
#include <vector>

#include "par/track_run.h"

namespace par {

// `later` holds the keys of every race frame after the first (which holds Up alone).
// `comment` goes first, one "# " line per line of it.
std::string lap_script(int menu_position, const std::vector<Keys>& later, const std::string& comment);

}  // namespace par
