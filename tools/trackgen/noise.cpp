/*
 * Value noise on a square lattice that repeats every `period` cells: the constructor draws one
 * value in -1 ... 1 per lattice point from the seed. at() blends the four values around a point
 * with smoothstepped weights, so the result stays within that range.
 */
#include "trackgen/noise.h"

#include <cmath>

#include "common/smoothstep.h"
#include "trackgen/rng.h"

namespace trackgen {

LatticeNoise::LatticeNoise(std::uint64_t seed, float cell, int period)
    : inverse_cell_(1.0f / cell), period_(period), values_(std::size_t(period) * std::size_t(period)) {
  Rng rng(seed);
  for (float& value : values_) value = float(rng.between(-1, 1));
}

float LatticeNoise::at(float x, float y) const {
  const float fx = x * inverse_cell_;
  const float fy = y * inverse_cell_;
  const float cx = std::floor(fx);
  const float cy = std::floor(fy);
  float tx = fx - cx;
  float ty = fy - cy;
  tx = tools::smoothstep(0, 1, tx);
  ty = tools::smoothstep(0, 1, ty);
  // Wraps a lattice coordinate into 0 ... period-1, negatives included: with period 64, cell -1
  // gives -1 % 64 = -1, plus 64 gives 63.
  auto wrap = [this](float c) {
    const int i = int(c) % period_;
    return std::size_t(i < 0 ? i + period_ : i);
  };
  const std::size_t x0 = wrap(cx);
  const std::size_t x1 = wrap(cx + 1);
  const std::size_t y0 = wrap(cy) * std::size_t(period_);
  const std::size_t y1 = wrap(cy + 1) * std::size_t(period_);
  // Interpolates along x on the upper and lower rows, then between them along y.
  const float top = values_[y0 + x0] + (values_[y0 + x1] - values_[y0 + x0]) * tx;
  const float bottom = values_[y1 + x0] + (values_[y1 + x1] - values_[y1 + x0]) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace trackgen
