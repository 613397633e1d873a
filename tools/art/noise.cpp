/*
 * Provides a seeded xorshift generator and hashed lattice value noise, summed over octaves. Each
 * result depends only on its inputs and seed.
 */
#include "noise.h"

#include <cmath>

#include "common/hash.h"
#include "common/smoothstep.h"

namespace art {

// A xorshift with shifts of 13, 17 and 5. A nonzero state never becomes zero, which is why the
// constructor replaces a zero seed.
std::uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Takes the top 24 bits over 2^24; each such value is exact in a float, so u stays below 1.
float Rng::uniform() { return float(next() >> 8) / 16777216.0f; }

float Rng::between(float low, float high) { return low + (high - low) * uniform(); }

namespace {

// Integer hash of a lattice point, 0..1.
float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Dividing by 2^24 - 1 lets both 0 and 1 occur.
  return float(tools::point_hash(x, y, seed) >> 8) / 16777215.0f;
}

}  // namespace

float value_noise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const auto ix = std::int32_t(fx);
  const auto iy = std::int32_t(fy);
  // Smoothstep weights blend the four surrounding lattice values. floor keeps negative coordinates
  // in the right cell.
  const float tx = tools::smoothstep(0, 1, x - fx);
  const float ty = tools::smoothstep(0, 1, y - fy);
  const float top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * tx;
  const float bottom = lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

float fractal_noise(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0.0f;
  float weight = 0.5f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // The weights run 0.5, 0.25, … and each octave gets its own seed. Dividing by their total
    // keeps the result in 0..1, which needs at least one octave.
    sum += value_noise(x, y, seed + std::uint32_t(i)) * weight;
    total += weight;
    x *= 2.03f;  // not exactly 2, so octaves do not line up on the lattice
    y *= 2.03f;
    weight *= 0.5f;
  }
  return sum / total;
}

}  // namespace art
