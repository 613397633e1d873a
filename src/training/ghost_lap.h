#pragma once
// A reference lap driven through the game's race step: where its car is on every frame of
// the lap, and its times at the squares. Driven once when a race starts, into room taken
// beforehand, so no race frame computes or allocates for it.
#include <cstddef>
#include <vector>

#include "game/race/controls.h"
#include "game/state/game.h"
#include "training/lap_watch.h"

namespace training {

struct GhostPose {
  float x = 0, y = 0, heading = 0;  // world pixels and degrees, as the car's
};

class GhostLap {
 public:
  // Room for a lap of `most_frames` frames after the script's first race frame.
  explicit GhostLap(std::size_t most_frames);

  // The last lap that race frames of these keys complete from `start` on `track`, on the
  // clock of a script that flips `flips_before` times before the race; none when they
  // complete none. Allocates nothing for up to `most_frames` frames.
  void drive(int flips_before, const std::vector<game::Controls>& frames, const game::RaceState& start,
             const game::RaceTrack& track);
  void clear();

  bool empty() const { return poses_.empty(); }
  int lap_ms() const { return times_[2]; }
  const SquareTimes& times() const { return times_; }
  // The pose `frame` frames after the lap's start; the lap's last once it is over.
  const GhostPose& pose(std::size_t frame) const { return poses_[frame < poses_.size() ? frame : poses_.size() - 1]; }

 private:
  std::size_t most_frames_;
  std::vector<GhostPose> poses_;
  SquareTimes times_{};
};

}  // namespace training
