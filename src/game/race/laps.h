#pragma once
#include "game/state/game.h"

namespace game {

// The checkpoint squares in the order 1, 2, 3: counts laps on square 1, times them from
// the second crossing on and keeps the best time.
void Kollisionsfelder(Game& g);

}  // namespace game
