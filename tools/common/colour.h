#pragma once
// Colours while painting: floats with straight alpha, clamped only when stored. The art
// tool works in 0 ... 1, the track generator in 0 ... 255 and leaves alpha alone.
namespace tools {

struct Colour {
  float r = 0, g = 0, b = 0, a = 1;
};

// Linear blend: t = 0 gives a, t = 1 gives b. Inline, as the painters call it for every pixel.
inline Colour mix(const Colour& a, const Colour& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline Colour scaled(const Colour& c, float brightness) {
  return {c.r * brightness, c.g * brightness, c.b * brightness, c.a};
}

}  // namespace tools
