#pragma once
// The fastest lap the race code allows, searched for with a beam: every few frames each
// kept car tries the nine useful key combinations (throttle, coast or brake; left,
// straight or right), cars in nearly the same place, heading and speed are merged, and in
// each lap phase (the laps counted and the square next) those with the least estimated
// time to go are kept, so no phase crowds out another. Deterministic: the same track gives
// the same keys on every machine and any number of threads.
#include <cstddef>
#include <functional>
#include <vector>

#include "par/route.h"
#include "par/track_run.h"

namespace par {

class LapReference;

struct SearchSettings {
  int beam = 3000;         // cars kept in each lap phase after each decision
  int polish_beam = 1200;  // the same, searching close round a found lap
  int polishes = 3;        // at most; they stop when one gains nothing
  // The laps before the timed one matter for how they end: until their approach to square
  // 1 they keep this share of the beam.
  int early_share = 3;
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

struct SearchedLaps {
  std::vector<Keys> keys;        // for each race frame after the start; empty: no lap found
  std::size_t counted_from = 0;  // frames before the last lap's first; 0: only one lap found
};

// Drives `laps` crossings of square 1 from `start` and times only the last lap: cars that
// cross a frame later but faster may win it, so the lap before ends in a flying entry.
// Where no car completes the last lap, the drive to the first crossing is kept.
// `progress` hears the lap searched (1 for the first) and the frame reached. With a
// `reference`, cars are kept near its line and judged by its times.
SearchedLaps search_laps(const TrackRun& track, const Guide& guide, const Car& start, int laps,
                         const SearchSettings& settings, const std::function<void(int lap, int frame)>& progress,
                         const LapReference* reference = nullptr);

// Drives `keys` from `start`; the car after each frame.
std::vector<Car> drive(const TrackRun& track, const Car& start, const std::vector<Keys>& keys);

}  // namespace par
