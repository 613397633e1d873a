#pragma once
#include "game/state/game.h"

namespace game {

// Draws the tyre barriers and brakes the car for each one its box touches.
void Reifen(Game& g);

// The checkpoint squares in the order 1, 2, 3: counts laps on square 1, times them from
// the second crossing on and keeps the best time.
void Kollisionsfelder(Game& g);

}  // namespace game
