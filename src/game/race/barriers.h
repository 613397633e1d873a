#pragma once
#include "game/race/controls.h"
#include "game/state/game.h"

namespace game {

// Reifen, the race frame's tyre stacks, in its two halves: the race step brakes, the
// drawing pass draws. The braking follows the car's motion, so it acts on the next frame.

// Draws every tyre stack at its place on this frame's screen, in ReifenKoordinate's order.
void draw_barriers(Game& g);

// Takes a third of the speed for each stack the car's box touches; held Up keeps the car
// creeping through, held Down holds it still.
void brake_at_barriers(RaceState& r, const RaceTrack& track, const Controls& keys);

}  // namespace game
