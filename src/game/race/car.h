#pragma once
#include "game/race/controls.h"
#include "game/state/game.h"

namespace game {

// The driving model, once per race frame: starts the lap clock (`now`, in milliseconds)
// on the first Up of a race, then steers, turns, changes the speed and moves the car.
// Every rate is per frame.
void Lenkung_und_Gas(RaceState& r, const Controls& keys, int now);

}  // namespace game
