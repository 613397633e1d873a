/*
 * Maps world positions through the camera's screen_x and screen_y into whole-pixel screen boxes,
 * and tests two boxes for overlap through RectsOverlap.
 */
#include "game/race/contact.h"

#include "game/race/camera.h"
#include "game/race/physics.h"
#include "game/state/geometry.h"

namespace game {

using physics::kCarBoxSize;

Box car_box(const RaceState& r) {
  using physics::kCarBoxInset, physics::kCarHalfPicture;
  // The two steps stay separate: a car at screen 512 gives 512 - 15 + 7 = 504, a box from 504 to
  // 520.
  return {truncate_to_int(screen_x(r, r.player_x) - kCarHalfPicture + kCarBoxInset),
          truncate_to_int(screen_y(r, r.player_y) - kCarHalfPicture + kCarBoxInset), kCarBoxSize, kCarBoxSize};
}

Box box_at(const RaceState& r, Corner corner, int width, int height) {
  return {truncate_to_int(screen_x(r, corner.x)), truncate_to_int(screen_y(r, corner.y)), width, height};
}

bool overlap(const Box& a, const Box& b) { return RectsOverlap(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h) == 1; }

}  // namespace game
