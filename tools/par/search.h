#pragma once
// The fastest lap the race code allows, searched for with a beam: every few frames each
// kept car tries the nine useful key combinations (throttle, coast or brake; left,
// straight or right), cars in nearly the same place, heading and speed are merged, and
// those with the least estimated time to go are kept. Deterministic: the same track gives
// the same keys on every machine and any number of threads.
#include <functional>
#include <vector>

#include "par/route.h"
#include "par/track_run.h"

namespace par {

struct SearchSettings {
  int beam = 5000;  // cars kept after each decision
  int frames_per_decision = 4;
  int most_frames = 60 * 600;  // a lap not found by then is given up
  int threads = 2;
};

// The field the search steers by: route to go for each car, on a grid round the picture.
struct Guide {
  CellGrid grid;
  LapRoute route;
  Touch touch;  // the cells counted as touching each square
};

// Keys for each race frame after `start` until the frame whose crossing of square 1 makes
// `crossings`; empty when no lap was found. `progress` hears the frame reached.
std::vector<Keys> search_lap(const TrackRun& track, const Guide& guide, const Car& start, int crossings,
                             const SearchSettings& settings, const std::function<void(int frame)>& progress);

// Drives `keys` from `start`; the car after each frame.
std::vector<Car> drive(const TrackRun& track, const Car& start, const std::vector<Keys>& keys);

}  // namespace par
