#pragma once
// A lap's times as the race counts them, read from the race state before and after each
// frame: when the clock starts, when each square is touched and when a lap is complete.
// The player's laps and the ghost's are watched alike, so their splits compare.
#include <array>

#include "game/state/game.h"

namespace training {

// Milliseconds since the lap's start at square 2, at square 3 and at the lap's end; 0: not yet.
using SquareTimes = std::array<int, 3>;

class LapWatch {
 public:
  // What the frame just stepped, at the clock `now`, did to the lap.
  struct Frame {
    bool lap_started = false;  // a lap starts at this frame (also the one after a completed lap)
    int touched = -1;          // index into SquareTimes of the square touched, -1: none
    int completed_ms = 0;      // the time of the lap completed at this frame, 0: none
    SquareTimes completed{};   // that lap's times
  };
  Frame step(const game::RaceState& before, const game::RaceState& after, int now);

  bool running() const { return running_; }
  int started_at() const { return started_at_; }
  const SquareTimes& times() const { return times_; }

 private:
  bool running_ = false;
  int started_at_ = 0;
  SquareTimes times_{};
};

}  // namespace training
