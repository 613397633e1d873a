#pragma once
// A split: at a square, the player's time since the lap's start against the ghost's there.
#include <optional>

#include "training/lap_watch.h"

namespace training {

struct Split {
  int difference_ms;  // negative: ahead of the ghost
  bool lap_end;       // at the finish: the whole lap against the ghost's
};

// The split a frame makes, given what the watch made of it and the ghost's times; none
// when the frame touched no square or the ghost has no lap.
std::optional<Split> split_of(const LapWatch::Frame& frame, const SquareTimes& mine, const SquareTimes& ghost);

}  // namespace training
