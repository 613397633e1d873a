#pragma once
#include "game/state/game.h"

namespace game {

// The checkpoint squares in the order 1, 2, 3: counts laps on square 1, times them from
// the second crossing on (by the clock `now`, in milliseconds) and keeps the best time.
void Kollisionsfelder(RaceState& r, const RaceTrack& track, int now);

}  // namespace game
