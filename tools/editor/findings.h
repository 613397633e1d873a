#pragma once
// What the kit would refuse or warn about in what is placed, found while the track maker
// works, each with the place on the picture it concerns, so the editor can mark it there.
// The rules are the kit's own (trackkit/on_picture.h), so the editor and `build` agree.
#include <string>
#include <vector>

#include "editor/placed.h"
#include "editor/road_mask.h"

namespace editor {

struct Finding {
  Box where;          // in picture pixels
  std::string text;   // German, UTF-8, for the status line
  bool stops_saving;  // the kit refuses it; otherwise the game races it oddly
};

// Stacks on the road by the picture's colours (a warning: the car may get stuck on them).
std::vector<Finding> findings(const Placed& placed, int picture_width, int picture_height, int barrier_width,
                              int barrier_height, const RoadMask& road);

// What is still to place before the track can be saved: "" when it is complete.
std::string missing_text(const Placed& placed);

}  // namespace editor
