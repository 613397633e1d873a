#pragma once
// Where the start, the checkpoint squares and the barriers may stand: on the track
// picture itself, in picture pixels. Off it the car would start on filler (or past the
// tile grid), a square the track does not reach can never be crossed, and a barrier
// there is never met.
#include <algorithm>

#include "game/state/track_format.h"

namespace trackkit {

// The car's box reaches 8 pixels around its centre; the game counts a square, and brakes
// for a barrier, as soon as the box touches it (edges count).
constexpr int kCarReach = 8;

inline bool start_on_picture(double x, double y, int width, int height) {
  return x >= 0 && x < width && y >= 0 && y < height;
}

inline bool box_on_picture(long long x, long long y, long long box_width, long long box_height, int width, int height) {
  return x >= 0 && y >= 0 && x + box_width <= width && y + box_height <= height;
}

inline bool square_on_picture(long long x, long long y, int width, int height) {
  return box_on_picture(x, y, game::kSquareSize, game::kSquareSize, width, height);
}

// Whether the car can touch both squares at once: it then passes them in the same frame,
// and where it touches all three it counts a lap every frame.
inline bool car_touches_both(long long ax, long long ay, long long bx, long long by) {
  const long long size = game::kSquareSize;
  const long long gap_x = std::max(bx - (ax + size), ax - (bx + size));
  const long long gap_y = std::max(by - (ay + size), ay - (by + size));
  return gap_x <= 2 * kCarReach && gap_y <= 2 * kCarReach;
}

// Whether the car at its start touches the square: only then does the first lap of a
// race start on the first press of Up.
inline bool start_in_square(double x, double y, long long square_x, long long square_y) {
  const double size = game::kSquareSize;
  return x + kCarReach >= double(square_x) && x - kCarReach <= double(square_x) + size &&
         y + kCarReach >= double(square_y) && y - kCarReach <= double(square_y) + size;
}

}  // namespace trackkit
