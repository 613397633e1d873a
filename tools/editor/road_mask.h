#pragma once
// Which pixels of the track picture are road, by their colour: whatever is neither grass
// nor the ground beside a road (a tree's shade, a run-off's sand), so asphalt and kerbs.
// The editor keeps fences off it and marks stacks on it.
#include <cstdint>
#include <vector>

#include "editor/placed.h"
#include "pictures/pictures.h"

namespace editor {

class RoadMask {
 public:
  RoadMask() = default;  // no picture: no road anywhere
  explicit RoadMask(const pictures::Pixels& picture);

  // The pixels of `box` that are road; off the picture nothing is.
  long long road_pixels(const Box& box) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> road_;  // one per pixel, top row first
};

// Whether more than an eighth of `box` lies on the road: a stack there stands in the
// car's way, not beside it.
bool on_the_road(const RoadMask& road, const Box& box);

}  // namespace editor
