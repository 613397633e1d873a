#pragma once
// The race clock as the replay runner keeps it: the headless platform's, which starts at
// 1000 ms and moves only at flips, by the flip limiter's schedule. Training times its laps
// on it, so a lap's key script replays to the very time the player saw.
#include "platform/pacing.h"

namespace training {

class RaceClock {
 public:
  // The clock of the first race frame of a script that flips `flips_before` times first.
  void restart(int flips_before) {
    pacer_.start(platform::kVirtualClockStart);
    now_ = platform::kVirtualClockStart;
    for (int flip = 0; flip < flips_before; ++flip) advance();
  }
  void advance() { now_ = pacer_.next_flip(now_); }
  int now() const { return now_; }

 private:
  platform::Pacer pacer_;
  int now_ = platform::kVirtualClockStart;
};

}  // namespace training
