/*
 * Draws anti-aliased shapes onto a pixel sheet. Each shape works out a coverage fraction per pixel
 * and hands it to blend, which mixes the colour in by that fraction and drops pixels off the
 * sheet. Rectangles use area overlap, segments use distance to the segment, triangles use signed
 * distance to the edges and text uses a rendered coverage mask. Every coordinate goes through
 * pixel_index before it becomes an int loop bound.
 */
#include "trackkit/sheet.h"

#include <algorithm>
#include <cmath>

#include "pictures/glyphs.h"

namespace trackkit {
namespace {

double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// A coordinate brought into [-1, limit + 1] before it becomes a pixel index, so far-off
// places a track file may give (or NaN) draw nothing instead of overflowing.
int pixel_index(double value, int limit) {
  // NaN maps to -1, which lies off the sheet, so the loops that use it draw nothing.
  return std::isnan(value) ? -1 : int(std::clamp(value, -1.0, double(limit) + 1));
}

// Distance from (px, py) to the segment from (x0, y0) to (x1, y1).
double distance_to_segment(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  // t is the point's projection onto the segment, kept within its ends. For point (5, 3) and
  // segment (0, 0)–(10, 0), t = 0.5 and the distance is 3. A zero-length segment measures from
  // (x0, y0).
  const double t = length2 > 0 ? clamp01(((px - x0) * dx + (py - y0) * dy) / length2) : 0;
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

}  // namespace

void Sheet::blend(int x, int y, const Rgb& colour, double cover) {
  // `!(cover > 0)` also drops NaN coverage.
  if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height || !(cover > 0)) return;
  std::uint8_t* pixel = pixels_.at(x, y);
  const double a = std::min(cover, 1.0);
  // Only the first three bytes move, each toward the colour by `a`: from 0 toward 200 at a = 0.5
  // gives 100.
  for (std::size_t c = 0; c < 3; ++c) pixel[c] = std::uint8_t(std::lround(pixel[c] + (colour[c] - pixel[c]) * a));
}

void Sheet::fill_rect(double left, double top, double right, double bottom, const Rgb& colour, double opacity) {
  for (int y = std::max(0, pixel_index(std::floor(top), height()));
       y < std::min(height(), pixel_index(std::ceil(bottom), height())); ++y) {
    // cover_y is the part of row y inside [top, bottom]. For top 2.25 and bottom 4.5, rows 2, 3
    // and 4 get 0.75, 1 and 0.5.
    const double cover_y = clamp01(std::min(bottom, y + 1.0) - std::max(top, double(y)));
    for (int x = std::max(0, pixel_index(std::floor(left), width()));
         x < std::min(width(), pixel_index(std::ceil(right), width())); ++x)
      blend(x, y, colour, opacity * cover_y * clamp01(std::min(right, x + 1.0) - std::max(left, double(x))));
  }
}

// The top and bottom bands span the full width including the corners. The side bands stop short of
// them, so no corner pixel is blended twice and darkened.
void Sheet::outline_rect(double left, double top, double right, double bottom, double thickness, const Rgb& colour) {
  const double half = thickness / 2;
  fill_rect(left - half, top - half, right + half, top + half, colour);
  fill_rect(left - half, bottom - half, right + half, bottom + half, colour);
  fill_rect(left - half, top + half, left + half, bottom - half, colour);
  fill_rect(right - half, top + half, right + half, bottom - half, colour);
}

void Sheet::segment(double x0, double y0, double x1, double y1, double thickness, const Rgb& colour) {
  const double half = thickness / 2;
  // The bounds reach half the thickness plus one pixel past the ends, so the soft edge fits inside
  // the loops.
  const int left = std::max(0, pixel_index(std::floor(std::min(x0, x1) - half - 1), width()));
  const int right = std::min(width() - 1, pixel_index(std::ceil(std::max(x0, x1) + half + 1), width()));
  const int top = std::max(0, pixel_index(std::floor(std::min(y0, y1) - half - 1), height()));
  const int bottom = std::min(height() - 1, pixel_index(std::ceil(std::max(y0, y1) + half + 1), height()));
  // Coverage is half + 0.5 minus the distance from the pixel's centre: a centre exactly half away
  // gets 0.5, and one half + 0.5 away gets 0.
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      blend(x, y, colour, clamp01(half + 0.5 - distance_to_segment(x + 0.5, y + 0.5, x0, y0, x1, y1)));
}

void Sheet::triangle(const std::array<std::array<double, 2>, 3>& corners, const Rgb& colour) {
  double left = corners[0][0], right = left, top = corners[0][1], bottom = top;
  for (const auto& [x, y] : corners) {
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  // Signed distance to each edge, positive inside whichever way the corners turn.
  double area = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& a = corners[k];
    const auto& b = corners[(k + 1) % 3];
    area += a[0] * b[1] - b[0] * a[1];
  }
  // The shoelace sum's sign flips the edge distances, so the inside reads positive for clockwise
  // and counter-clockwise corners alike.
  const double turn = area >= 0 ? 1 : -1;
  for (int y = std::max(0, pixel_index(top, height()) - 1);
       y <= std::min(height() - 1, pixel_index(bottom, height()) + 1); ++y)
    for (int x = std::max(0, pixel_index(left, width()) - 1);
         x <= std::min(width() - 1, pixel_index(right, width()) + 1); ++x) {
      // Starting very high lets the first edge with length set the minimum.
      double inside = 1e9;
      for (std::size_t k = 0; k < 3; ++k) {
        const auto& a = corners[k];
        const auto& b = corners[(k + 1) % 3];
        const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
        // An edge of zero length has no direction to measure from.
        if (length == 0) continue;
        const double cross = (b[0] - a[0]) * (y + 0.5 - a[1]) - (b[1] - a[1]) * (x + 0.5 - a[0]);
        inside = std::min(inside, turn * cross / length);
      }
      // A centre exactly on the nearest edge gets 0.5; half a pixel inside it is full.
      blend(x, y, colour, clamp01(inside + 0.5));
    }
}

int Sheet::text(double x, double y, std::string_view latin1, int pixel_height, const Rgb& colour) {
  const pictures::TextMask mask = pictures::render_text_mask(latin1, pixel_height);
  // The width is still returned when nothing is drawn, so callers can lay out text placed off the
  // sheet.
  if (!(x > -mask.width && x < width() && y > -mask.height && y < height())) return mask.width;  // NaN too
  for (int row = 0; row < mask.height; ++row)
    for (int column = 0; column < mask.width; ++column)
      blend(int(x) + column, int(y) + row, colour,
            mask.coverage[std::size_t(row) * std::size_t(mask.width) + std::size_t(column)] / 255.0);
  return mask.width;
}

int Sheet::text_width(std::string_view latin1, int pixel_height) {
  return pictures::render_text_mask(latin1, pixel_height).width;
}

// The line height is the height of the mask for empty text at that size.
int Sheet::line_height(int pixel_height) { return pictures::render_text_mask("", pixel_height).height; }

}  // namespace trackkit
