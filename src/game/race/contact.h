#pragma once
// Boxes on the screen of this frame's camera, in whole pixels: the barriers and the
// checkpoint squares act when the car's box overlaps theirs.
#include "game/state/game.h"

namespace game {

struct Box {
  int x, y, w, h;
};

// The car's box, 16 pixels square around its centre.
Box car_box(const RaceState& r);

// A box whose top-left corner lies at a world corner, its screen position truncated
// towards zero.
Box box_at(const RaceState& r, Corner corner, int width, int height);

// Edges count: boxes that only touch overlap.
bool overlap(const Box& a, const Box& b);

}  // namespace game
