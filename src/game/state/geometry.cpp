#include "game/state/geometry.h"

#include <climits>

namespace game {

namespace {

int wrapping_add(int a, int b) { return int(unsigned(a) + unsigned(b)); }

}  // namespace

int truncate_to_int(double value) {
  // Compare against the bounds as doubles: both are exact, and NaN fails both tests.
  if (value > -2147483649.0 && value < 2147483648.0) return int(value);
  return INT_MIN;
}

int RectsOverlap(int x0, int y0, int w0, int h0, int x2, int y2, int w2, int h2) {
  if (x0 > wrapping_add(x2, w2) || wrapping_add(x0, w0) < x2) return 0;
  if (y0 > wrapping_add(y2, h2) || wrapping_add(y0, h0) < y2) return 0;
  return 1;
}

}  // namespace game
