/*
 * Filters that work on a whole Canvas. zoom_blur reads a straight-alpha copy of the source through
 * ColourGrid and writes a new canvas. vignette and lift_blacks rewrite a canvas in place, pixel by
 * pixel, through get and set.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The canvas's colours in a plain grid, for fast repeated lookups.
class ColourGrid {
 public:
  // Calls get once per pixel, so the many blur samples need no repeated unpremultiplying.
  explicit ColourGrid(const Canvas& canvas) : width_(canvas.width()), height_(canvas.height()) {
    colors_.reserve(std::size_t(width_) * std::size_t(height_));
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) colors_.push_back(canvas.get(x, y));
    }
  }

  // Colour at a point between pixel centres, blended from the four nearest pixels.
  Colour bilinear(float x, float y) const {
    // Shifts from pixel-centre coordinates to index coordinates and clamps to the border, so
    // samples outside the image repeat the edge pixels.
    x = std::clamp(x - 0.5f, 0.0f, float(width_ - 1));
    y = std::clamp(y - 0.5f, 0.0f, float(height_ - 1));
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, width_ - 1);
    const int y1 = std::min(y0 + 1, height_ - 1);
    const Colour top = mix(at(x0, y0), at(x1, y0), x - float(x0));
    const Colour bottom = mix(at(x0, y1), at(x1, y1), x - float(x0));
    return mix(top, bottom, y - float(y0));
  }

 private:
  const Colour& at(int x, int y) const { return colors_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }

  int width_;
  int height_;
  std::vector<Colour> colors_;
};

}  // namespace

Canvas zoom_blur(const Canvas& source, Vec2 centre, float strength, int max_samples) {
  const ColourGrid grid(source);
  Canvas out(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      const Vec2 to_centre{centre.x - p.x, centre.y - p.y};
      // A sample every two pixels of smear is enough; near the centre little is smeared.
      const float smear = strength * std::sqrt(to_centre.x * to_centre.x + to_centre.y * to_centre.y);
      // There is always at least one sample, the pixel itself at t = 0. For example, 500 px from
      // the centre with strength 0.07 gives smear 35, then int(17.5) + 1 = 18, which max_samples
      // can cap.
      const int samples = std::clamp(int(smear / 2.0f) + 1, 1, max_samples);
      Colour sum{0, 0, 0, 0};
      for (int i = 0; i < samples; ++i) {
        // The samples run from t = 0 up to just under strength, which is that fraction of the way
        // towards the centre.
        const float t = strength * float(i) / float(samples);
        const Colour c = grid.bilinear(p.x + to_centre.x * t, p.y + to_centre.y * t);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
      }
      const float n = float(samples);
      out.set(x, y, {sum.r / n, sum.g / n, sum.b / n, sum.a / n});
    }
  }
  return out;
}

void vignette(Canvas& canvas, float amount) {
  const float cx = float(canvas.width()) / 2.0f;
  const float cy = float(canvas.height()) / 2.0f;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const float dx = (float(x) + 0.5f - cx) / cx;
      const float dy = (float(y) + 0.5f - cy) / cy;
      const float r2 = (dx * dx + dy * dy) / 2.0f;  // 1 in the corners
      const Colour c = canvas.get(x, y);
      // The factor is 1 at the centre and 1 - amount in the corners. Halfway to a corner r2 is
      // 0.25, so the factor is 1 - amount / 16, and the darkening stays near the edges.
      canvas.set(x, y, scaled(c, 1.0f - amount * r2 * r2));
    }
  }
}

void lift_blacks(Canvas& canvas, float lowest) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Colour c = canvas.get(x, y);
      // Raises each colour channel to at least `lowest` and leaves alpha as it was.
      canvas.set(x, y, {std::max(c.r, lowest), std::max(c.g, lowest), std::max(c.b, lowest), c.a});
    }
  }
}

}  // namespace art
