/*
 * Classifies each pixel once into one flat byte; road_pixels sums a box clipped to the picture,
 * and on_the_road compares that sum to the box's area.
 */
#include "editor/road_mask.h"

#include <algorithm>

#include "common/grass_colour.h"

namespace editor {

RoadMask::RoadMask(const pictures::Pixels& picture)
    : width_(picture.width), height_(picture.height), road_(std::size_t(width_) * std::size_t(height_)) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t* pixel = picture.at(x, y);
      road_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] =
          !tools::grass_colour(pixel[0], pixel[1], pixel[2]) && !tools::verge_colour(pixel[0], pixel[1], pixel[2]);
    }
}

long long RoadMask::road_pixels(const Box& box) const {
  // Clipping in long long makes a box partly off the picture count only its inside; a box wholly
  // off gives an empty range and zero.
  const long long left = std::max(0LL, 1LL * box.x), top = std::max(0LL, 1LL * box.y);
  const long long right = std::min(1LL * width_, 1LL * box.x + box.width);
  const long long bottom = std::min(1LL * height_, 1LL * box.y + box.height);
  long long count = 0;
  for (long long y = top; y < bottom; ++y)
    for (long long x = left; x < right; ++x) count += road_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  return count;
}

bool on_the_road(const RoadMask& road, const Box& box) {
  // The count is multiplied by 8 instead of dividing the area: a 32 by 32 box needs 129 road
  // pixels, one more than an eighth of 1024.
  return 8 * road.road_pixels(box) > 1LL * box.width * box.height;
}

}  // namespace editor
