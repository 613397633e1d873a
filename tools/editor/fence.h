#pragma once
// A fence of tyre stacks along a line dragged over the picture.
#include <vector>

#include "editor/placed.h"

namespace editor {

// The top-left corners of stacks centred along the line from (x0, y0) to (x1, y1), both
// ends included, as few as leave no gap the car's box could pass untouched: two
// neighbours are never further apart than the stack plus the car's 16 pixels, on either
// axis (the kit's rule for squares the car could touch together). At most `most` of them,
// from (x0, y0) on.
std::vector<Corner> fence(int x0, int y0, int x1, int y1, int barrier_width, int barrier_height, std::size_t most);

}  // namespace editor
