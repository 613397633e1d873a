#pragma once
#include "game/state/game.h"

namespace game {

// The race frame's barrier step: the tyre stacks are drawn, then each one the car's box
// touches brakes it. It follows the car's motion, so the braking acts on the next frame.
void Reifen(Game& g);

// Draws every tyre stack at its place on this frame's screen, in ReifenKoordinate's order.
void draw_barriers(Game& g);

// Takes a third of the speed for each stack the car's box touches; held Up keeps the car
// creeping through, held Down holds it still.
void brake_at_barriers(Game& g);

}  // namespace game
