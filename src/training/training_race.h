#pragma once
// A training race: the game's race on the track chosen in the menu, with a ghost car,
// splits at the squares, the lap table, the squares outlined, a restart on Backspace,
// and its laps kept as key scripts.
#include <string>

#include "game/state/game.h"

namespace training {

// Runs the race of the track `mapname`, the menu's current one, until the player leaves it,
// then writes back the best time (data.txt) and the training laps (training-best.keys).
void train(game::Game& g, const std::u16string& mapname);

}  // namespace training
