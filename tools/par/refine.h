#pragma once
// Polishing a found lap: the search runs again from shortly before the timed lap, keeping
// its cars near the found lap's line and judging them by the frames that lap took from
// there on, which knows where to brake and how fast the car turns. What it finds faster
// replaces the lap; each polish follows the last one's line.
#include "par/search.h"

namespace par {

// `laps` driven from `start`; its timed lap is the one ending at its last crossing of
// square 1. Returns it as fast as the polishes make it, never slower.
SearchedLaps refine_lap(const TrackRun& track, const Guide& guide, const Car& start, const SearchedLaps& laps,
                        const SearchSettings& settings, const std::function<void(int lap, int frame)>& progress);

}  // namespace par
