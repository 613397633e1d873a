#pragma once
// The game's race step for the author-lap search: each frame gets only the tyre stacks
// near the car, which brakes it exactly as the whole list would.
#include <vector>

#include "par/track_run.h"

namespace par {

class Driver {
 public:
  explicit Driver(const TrackRun& track);

  // One race frame from `car` with `keys` held.
  Car frame(const Car& car, const Keys& keys) const;

 private:
  const game::RaceTrack& near(float x, float y) const;

  game::RaceTrack whole_;
  // The track once per 64-pixel cell of the world, holding the stacks a car that starts
  // its frame in the cell could touch, in the file's order.
  int columns_ = 0, rows_ = 0;
  std::vector<game::RaceTrack> cells_;
};

}  // namespace par
