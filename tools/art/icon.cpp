// The program's icon: a curve of road on grass with the red car on it, on a rounded
// square. Drawn at each size from the same shapes, so small icons stay sharp.
#include <cmath>

#include "drawings.h"
#include "shapes.h"

namespace art {

namespace {

// The design is laid out on a 256 x 256 grid and scaled to the icon's size.
constexpr float kGrid = 256.0f;

// A ring of road: the points within half of `width` of the circle round `centre`.
Shape ring(Vec2 centre, float radius, float width) {
  const float outer = radius + width / 2.0f;
  return {centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer,
          [=](Vec2 p) { return std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) - width / 2.0f; }};
}

}  // namespace

pictures::Pixels draw_icon(int size) {
  const float s = float(size) / kGrid;
  const Vec2 centre{128.0f * s, 142.0f * s};  // of the curve of road
  const float radius = 74.0f * s;
  Canvas canvas(size, size);
  const float top = 8.0f * s, bottom = 248.0f * s;
  fill(canvas, rounded_box(top, top, bottom, bottom, 44.0f * s),
       [=](Vec2 p) { return mix(rgb(104, 178, 72), rgb(46, 112, 44), (p.y - top) / (bottom - top)); });
  fill(canvas, ring(centre, radius, 62.0f * s), rgb(245, 245, 240));  // the road's white edges
  fill(canvas, ring(centre, radius, 52.0f * s), rgb(86, 88, 94));
  // The car at the top of the curve, driving right, laid out on the grid too.
  constexpr float kCarY = 142.0f - 74.0f;
  for (const float x : {96.0f, 146.0f})
    for (const float y : {kCarY - 15.0f, kCarY + 15.0f})
      fill(canvas, rounded_box(x * s, (y - 6.0f) * s, (x + 20.0f) * s, (y + 6.0f) * s, 3.0f * s), rgb(30, 30, 33));
  fill(canvas, segment({92.0f * s, kCarY * s}, {166.0f * s, kCarY * s}, 22.0f * s), rgb(226, 28, 30));
  fill(canvas, circle({124.0f * s, kCarY * s}, 8.0f * s), rgb(250, 204, 36));  // the driver's helmet
  return canvas.to_pixels(true);
}

}  // namespace art
