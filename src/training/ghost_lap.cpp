/*
 * Replays recorded keys through the game's race step on the replay clock to get a reference lap,
 * timing it with the same LapWatch as the player's laps. drive records a pose for every frame and
 * remembers the frame span and times of the last completed lap, then trims the poses to that span.
 * clear empties both, so empty() means no lap.
 */
#include "training/ghost_lap.h"

#include "game/race/race_step.h"
#include "training/race_clock.h"

namespace training {

// Reserving now keeps the push_backs in drive within capacity for up to most_frames frames.
GhostLap::GhostLap(std::size_t most_frames) : most_frames_(most_frames) { poses_.reserve(most_frames); }

void GhostLap::clear() {
  poses_.clear();
  times_ = {};
}

void GhostLap::drive(int flips_before, const std::vector<game::Controls>& frames, const game::RaceState& start,
                     const game::RaceTrack& track) {
  clear();
  game::RaceState car = start;
  RaceClock clock;
  clock.restart(flips_before);
  LapWatch watch;
  std::size_t lap_start = 0;                 // frame of the running lap's start
  std::size_t kept_start = 0, kept_end = 0;  // frames of the last completed lap
  for (std::size_t frame = 0; frame < frames.size() && frame < most_frames_; ++frame) {
    const game::RaceState before = car;
    game::race_step(car, track, frames[frame], clock.now());
    const LapWatch::Frame lap = watch.step(before, car, clock.now());
    if (lap.completed_ms > 0) {
      times_ = lap.completed;
      kept_start = lap_start;
      // The completing frame's pose belongs to the lap. lap_start is set after this check, so the
      // next lap begins on this same frame.
      kept_end = frame;
    }
    if (lap.lap_started) lap_start = frame;
    poses_.push_back({car.player_x, car.player_y, car.Winkel});
    clock.advance();
  }
  // No completed lap: nothing is kept.
  if (times_[2] == 0) {
    clear();
    return;
  }
  // The tail is cut first so kept_start still indexes the right pose; a lap from frame 40 to 100
  // leaves 61 poses, pose(0) being frame 40.
  poses_.erase(poses_.begin() + std::ptrdiff_t(kept_end + 1), poses_.end());
  poses_.erase(poses_.begin(), poses_.begin() + std::ptrdiff_t(kept_start));
}

}  // namespace training
