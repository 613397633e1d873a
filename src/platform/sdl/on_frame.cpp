#include "platform/sdl/on_frame.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A filled span [start, start + length) cut to [0, frame); false when none of it is on the
// frame (NaN included). SDL's software renderer fills a span of no or negative length one
// pixel long at its start: such a span stays as it is while that pixel is on the frame.
bool cut_fill(double& start, double& length, double frame) {
  if (length <= 0) {
    length = std::max(length, -frame);
    return start >= 0 && start < frame;
  }
  const double low = std::max(start, 0.0), high = std::min(start + length, frame);
  if (!(low < high)) return false;
  start = low;
  length = high - low;
  return true;
}

// Source pixels [first, first + count) stretched over [start, start + length), cut to the
// source pixels that land on [0, frame) and the span they take there; false when none do
// (SDL draws nothing for an empty target either).
bool cut_copy(int& first, int& count, double& start, double& length, double frame) {
  if (!(length >= 1) || count < 1) return false;
  const double low = std::max(start, 0.0), high = std::min(start + length, frame);
  if (!(low < high)) return false;
  if (low == start && high == start + length) return true;
  double from = low - start, to = high - start;  // in source pixels from `first`
  double left = low, right = high;
  if (length != count) {
    // Whole source pixels round the visible span, placed where the whole copy puts their
    // edges; the target then overhangs the frame by less than a source pixel, unless one
    // source pixel is wider than the frame, which then gets only the frame's part.
    from = std::floor(from * count / length);
    to = std::min(std::ceil(to * count / length), double(count));
    left = std::floor(start + from * length / count);
    right = to == count ? start + length : std::floor(start + to * length / count);
    if (left < -frame) left = low;
    if (right > 2 * frame) right = high;
  }
  first += int(from);
  count = int(to - from);
  start = left;
  length = right - left;
  return true;
}

}  // namespace

std::optional<SDL_FRect> fill_on_frame(SDL_FRect area, Frame frame) {
  double x = area.x, y = area.y, w = area.w, h = area.h;
  if (!cut_fill(x, w, frame.width) || !cut_fill(y, h, frame.height)) return std::nullopt;
  return SDL_FRect{float(x), float(y), float(w), float(h)};
}

std::optional<Copy> copy_on_frame(Copy copy, Frame frame) {
  double x = copy.target.x, y = copy.target.y, w = copy.target.w, h = copy.target.h;
  SDL_Rect& source = copy.source;
  if (!cut_copy(source.x, source.w, x, w, frame.width) || !cut_copy(source.y, source.h, y, h, frame.height))
    return std::nullopt;
  copy.target = {float(x), float(y), float(w), float(h)};
  return copy;
}

bool rotated_copy_fits(SDL_FRect target, SDL_FPoint centre, Frame frame) {
  const double x = double(target.x) + centre.x, y = double(target.y) + centre.y;
  // The farthest corner from the centre bounds the copy at any angle.
  const double reach = std::hypot(std::max(double(centre.x), double(target.w) - centre.x),
                                  std::max(double(centre.y), double(target.h) - centre.y));
  const auto fits = [reach](double middle, double size) {
    return middle + reach > 0 && middle - reach < size && middle - reach >= -size && middle + reach <= 2 * size;
  };
  return fits(x, frame.width) && fits(y, frame.height);
}

}  // namespace platform
