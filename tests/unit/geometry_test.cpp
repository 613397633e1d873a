// Screen boxes in whole pixels.
#include "game/state/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace game;

namespace {

TEST(RectsOverlap, EdgesAndCornersCount) {
  struct Case {
    int x0, y0, w0, h0, x2, y2, w2, h2;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 10, 10, 5, 5, 10, 10, 1},        // overlapping
      {0, 0, 10, 10, 10, 0, 10, 10, 1},       // right edge on left edge
      {20, 0, 10, 10, 10, 0, 10, 10, 1},      // left edge on right edge
      {0, 0, 10, 10, 0, 10, 10, 10, 1},       // bottom edge on top edge
      {0, 20, 10, 10, 0, 10, 10, 10, 1},      // top edge on bottom edge
      {0, 0, 10, 10, 10, 10, 5, 5, 1},        // corners
      {0, 0, 10, 10, 11, 0, 10, 10, 0},       // one pixel apart, each side
      {21, 0, 10, 10, 10, 0, 10, 10, 0},      //   ...
      {0, 0, 10, 10, 0, 11, 10, 10, 0},       //   ...
      {0, 21, 10, 10, 0, 10, 10, 10, 0},      //   ...
      {5, 5, 0, 0, 5, 5, 0, 0, 1},            // two points on one spot
      {-30, -30, 16, 16, -14, -14, 5, 5, 1},  // negative coordinates
      {INT_MAX, 0, 1, 1, 0, 0, 10, 10, 0},    // the sum wraps to INT_MIN, no overflow trap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectsOverlap(c.x0, c.y0, c.w0, c.h0, c.x2, c.y2, c.w2, c.h2), c.expected)
        << c.x0 << "," << c.y0 << " " << c.w0 << "x" << c.h0 << " vs " << c.x2 << "," << c.y2 << " " << c.w2 << "x"
        << c.h2;
  }
}

TEST(TruncateToInt, TowardsZeroAndOutOfRangeToIntMin) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {-3.7, -3},
      {3.7, 3},
      {-0.5, 0},
      {2147483647.9, INT_MAX},
      {-2147483648.9, INT_MIN},
      {2147483648.0, INT_MIN},
      {-1e20, INT_MIN},
      {std::numeric_limits<double>::quiet_NaN(), INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(truncate_to_int(c.value), c.expected) << c.value;
}

}  // namespace
