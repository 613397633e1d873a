#pragma once
// Tyre walls that fence off the short cuts: grass does not slow a car, so without them a
// driver could steer straight across the infield from one checkpoint square to the next.
#include <vector>

#include "track_folder/track_folder.h"
#include "trackgen/circuit.h"

namespace trackgen {

struct Fences {
  std::vector<game::Corner> stacks;
  bool complete = true;  // false: more than `room` stacks were needed, some are left out
};

// Walls along the lines where the nearest road on one side is far along the lap from the
// nearest road on the other: down the middle of the grass between two legs, from the
// inside of a hairpin outwards, across the infield. They keep clear of the road and its
// kerbs and of the picture's edge; the gaps between their stacks are narrower than a car.
// A fence round the picture closes the walls that reach its edge. At most `room` stacks:
// when they do not all fit, the fence round the picture goes first, then the walls that
// do not fit.
Fences fence_short_cuts(const CentreLine& line, int width, int height, std::size_t room);

}  // namespace trackgen
