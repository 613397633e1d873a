#pragma once
// A fence of tyre stacks along a line drawn over the picture.
#include <vector>

#include "editor/placed.h"
#include "editor/road_mask.h"
#include "editor/view.h"

namespace editor {

// The top-left corners of stacks centred along the line from (x0, y0) to (x1, y1), both
// ends included, as few as leave no gap the car's box could pass untouched: two
// neighbours are never further apart than the stack plus the car's 16 pixels, on either
// axis (the kit's rule for squares the car could touch together). At most `most` of them,
// from (x0, y0) on.
std::vector<Corner> fence(int x0, int y0, int x1, int y1, int barrier_width, int barrier_height, std::size_t most);

// The stacks of a fence through `points`, piece by piece as fence() lays them. Where the
// picture tells which side of a piece the road is on (its stacks would stand on the road
// there, and on less than half as much of it on the other side), they move off the line
// to the other side, just touching it: a fence drawn along the road's edge stays beside
// the road. A stack of `placed` or of an earlier piece is not laid twice. At most `most`.
std::vector<Corner> fence_along(const std::vector<Point>& points, const RoadMask& road, int barrier_width,
                                int barrier_height, const std::vector<Corner>& placed, std::size_t most);

}  // namespace editor
