#include "game/race/contact.h"

#include "game/race/camera.h"
#include "game/state/geometry.h"

namespace game {

namespace {

constexpr int kCarBoxSize = 16;

}  // namespace

Box car_box(const Game& g) {
  return {truncate_to_int(screen_x(g, g.player_x) - 15.0 + 7.0), truncate_to_int(screen_y(g, g.player_y) - 15.0 + 7.0),
          kCarBoxSize, kCarBoxSize};
}

Box box_at(const Game& g, Corner corner, int width, int height) {
  return {truncate_to_int(screen_x(g, corner.x)), truncate_to_int(screen_y(g, corner.y)), width, height};
}

bool overlap(const Box& a, const Box& b) { return RectsOverlap(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h) == 1; }

}  // namespace game
