/*
 * Derives lap timing from the race state before and after a frame. Neustart falling from 1 to 0
 * starts the clock, a rising Runde completes the lap and starts the next, and
 * Naechstes_Kollisionsfeld leaving 2 or reaching 1 marks squares 2 and 3 touched. Times are kept
 * only while a lap runs.
 */
#include "training/lap_watch.h"

namespace training {

LapWatch::Frame LapWatch::step(const game::RaceState& before, const game::RaceState& after, int now) {
  Frame frame;
  const auto start = [&] {
    running_ = true;
    started_at_ = now;
    times_ = {};
    frame.lap_started = true;
  };
  const auto touch = [&](int square) {
    // Squares touched before the first start are ignored.
    if (!running_) return;
    times_[std::size_t(square)] = now - started_at_;
    frame.touched = square;
  };
  if (before.Neustart == 1 && after.Neustart == 0) start();
  if (after.Runde > before.Runde) {
    // A Runde change in the frame that restarted the race completes no lap.
    if (running_ && !frame.lap_started) {
      touch(2);
      frame.completed_ms = times_[2];
      frame.completed = times_;
      start();
    }
    if (after.Naechstes_Kollisionsfeld != 2) touch(0);  // square 2 in the same frame
    // A target of 1 already means square 3 was passed in this frame too, so both squares get the
    // same time.
    if (after.Naechstes_Kollisionsfeld == 1) touch(1);
    return frame;
  }
  if (before.Naechstes_Kollisionsfeld == 2 && after.Naechstes_Kollisionsfeld != 2) touch(0);
  if (before.Naechstes_Kollisionsfeld != 1 && after.Naechstes_Kollisionsfeld == 1) touch(1);
  return frame;
}

}  // namespace training
