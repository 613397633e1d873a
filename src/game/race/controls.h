#pragma once
// The keys a race frame reads, taken from the platform once at the frame's start.
#include "platform/platform.h"

namespace game {

struct Controls {
  bool up = false, down = false, left = false, right = false;
  bool reverse = false;  // R
  bool operator==(const Controls&) const = default;
};

Controls read_controls(platform::Platform& p);

}  // namespace game
