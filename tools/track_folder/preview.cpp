/*
 * Shrinks pictures by area averaging in two separable passes. Rows are squeezed to the new width
 * into float sums, then those rows are combined to the new height. Each pass uses per-pixel spans
 * of source pixels with fractional weights. The menu preview fits the track into a square this
 * way, centres it and fills the border with the filler's mean colour.
 */
#include "track_folder/preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace track_folder {
namespace {

// The source pixels that one destination pixel covers, with the share of each.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

// Fits `from` pixels into `to`: each destination pixel averages the area it covers, so
// thin white lines fade instead of flickering in and out when shrinking.
std::vector<Span> spans(int from, int to) {
  std::vector<Span> out(static_cast<std::size_t>(to));
  // Each destination pixel covers `step` source pixels, and a span's weights add up to 1. From 5
  // to 2 gives step 2.5, so pixel 0 takes sources 0, 1, 2 with 0.4, 0.4, 0.2 and pixel 1 takes 2,
  // 3, 4 with 0.2, 0.4, 0.4.
  const double step = double(from) / double(to);
  for (int i = 0; i < to; ++i) {
    const double begin = i * step;
    const double end = (i + 1) * step;
    Span& span = out[std::size_t(i)];
    span.first = int(begin);
    // The min keeps the last span from reading past the source when rounding pushes `end` just
    // above `from`.
    const int last = std::min(from, int(std::ceil(end)));
    for (int j = span.first; j < last; ++j) {
      span.weights.push_back(float((std::min(end, j + 1.0) - std::max(begin, double(j))) / step));
    }
  }
  return out;
}

std::array<float, 3> average_colour(const pictures::Pixels& pixels) {
  std::array<double, 3> sum{};
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) sum[c] += pixels.rgba[i + c];
  }
  // The max with 1 keeps an empty filler from dividing by zero; its average then comes out black.
  const double count = std::max<double>(1, double(pixels.rgba.size() / 4));
  return {float(sum[0] / count), float(sum[1] / count), float(sum[2] / count)};
}

}  // namespace

pictures::Pixels resized(const pictures::Pixels& picture, int width, int height) {
  const std::vector<Span> columns = spans(picture.width, width);
  const std::vector<Span> rows = spans(picture.height, height);

  // Across first: every source row squeezed to `width` pixels of three channels.
  std::vector<float> narrow(std::size_t(picture.height) * std::size_t(width) * 3);
  // `narrow` starts zeroed, so the weighted sums below accumulate from 0 and stay unrounded until
  // the second pass.
  for (int y = 0; y < picture.height; ++y) {
    float* out = &narrow[std::size_t(y) * std::size_t(width) * 3];
    for (int x = 0; x < width; ++x) {
      const Span& span = columns[std::size_t(x)];
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        const std::uint8_t* pixel = picture.at(span.first + int(k), y);
        for (int c = 0; c < 3; ++c) out[x * 3 + c] += span.weights[k] * pixel[c];
      }
    }
  }
  // In the second pass each output pixel weights the rows of `narrow` its span covers. Rounding
  // and clamping to 0..255 happen only here, and alpha is set to 255, so any source alpha is
  // dropped.
  pictures::Pixels result(width, height);
  for (int y = 0; y < height; ++y) {
    const Span& span = rows[std::size_t(y)];
    for (int x = 0; x < width; ++x) {
      float sum[3] = {0, 0, 0};
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        const float* in = &narrow[(std::size_t(span.first) + k) * std::size_t(width) * 3 + std::size_t(x) * 3];
        for (int c = 0; c < 3; ++c) sum[c] += span.weights[k] * in[c];
      }
      std::uint8_t* out = result.at(x, y);
      for (int c = 0; c < 3; ++c) out[c] = std::uint8_t(std::clamp(std::lround(sum[c]), 0L, 255L));
      out[3] = 255;
    }
  }
  return result;
}

pictures::Pixels make_preview(const pictures::Pixels& circuit, const pictures::Pixels& filler, int size) {
  // The scale is capped at 1, so small pictures keep their size. A 2400 × 1800 circuit into 300
  // gives 0.125 and a 300 × 225 picture, placed at left 0, top 37.
  const double scale = std::min({1.0, double(size) / circuit.width, double(size) / circuit.height});
  // The clamp keeps at least one pixel for a very thin picture and never more than `size`.
  const int width = std::clamp(int(std::lround(circuit.width * scale)), 1, size);
  const int height = std::clamp(int(std::lround(circuit.height * scale)), 1, size);
  const pictures::Pixels shrunk = resized(circuit, width, height);

  pictures::Pixels preview(size, size);
  const std::array<float, 3> background = average_colour(filler);
  for (std::size_t i = 0; i < preview.rgba.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) preview.rgba[i + c] = std::uint8_t(std::lround(background[c]));
    preview.rgba[i + 3] = 255;
  }
  const int left = (size - width) / 2;
  const int top = (size - height) / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) std::copy_n(shrunk.at(x, y), 3, preview.at(left + x, top + y));
  return preview;
}

}  // namespace track_folder
