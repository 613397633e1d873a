#pragma once
// Screen boxes in whole pixels, as the laps, the barriers and the camera compare them.

namespace game {

// A value truncated towards zero (-3.7 gives -3). Values beyond the int range, and NaN,
// give INT_MIN, as the x86 conversion does.
int truncate_to_int(double value);

// 1 when the two rectangles (left, top, width, height) overlap; edges count, so boxes
// that only touch overlap. Wraps around in 32 bits instead of overflowing.
int RectsOverlap(int x0, int y0, int w0, int h0, int x2, int y2, int w2, int h2);

}  // namespace game
