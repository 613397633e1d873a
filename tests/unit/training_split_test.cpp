// Splits against the ghost: the watch times each square from the lap's start, and the
// split says how far ahead or behind the ghost the player was there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/text_rules.h"
#include "training/frame_text.h"
#include "training/lap_watch.h"
#include "training/split.h"

using namespace training;

namespace {

// The race state's lap fields around one frame that reaches the next square.
struct Frame {
  game::RaceState before, after;
};

Frame clock_start() {
  Frame f;
  f.before.Neustart = 1;
  f.after.Neustart = 0;
  f.after.Runde = 1;
  f.after.Naechstes_Kollisionsfeld = 2;
  return f;
}

Frame square(int from, int to, int runde) {
  Frame f;
  f.before.Runde = runde;
  f.after.Runde = to == 2 ? runde + 1 : runde;
  f.before.Naechstes_Kollisionsfeld = from;
  f.after.Naechstes_Kollisionsfeld = to;
  return f;
}

std::string text_of(const Split& split) {
  FrameText text;
  text.add_difference(split.difference_ms);
  return game::low_bytes(text.view());
}

TEST(TrainingSplit, DifferencesAgainstTheGhostAtEachSquare) {
  const SquareTimes ghost{4000, 8000, 12000};  // ms after the lap's start at square 2, 3 and the finish
  struct Lap {
    SquareTimes mine;
    const char* texts[3];
  };
  // Each lap starts where the one before ended; the first at the clock's start.
  const Lap laps[] = {
      {{3877, 8456, 12000}, {"-0.123", "+0.456", "0.000"}},
      {{5001, 7000, 11999}, {"+1.001", "-1.000", "-0.001"}},
      {{4000, 9999, 13500}, {"0.000", "+1.999", "+1.500"}},
  };
  LapWatch watch;
  const int start = 1033;
  const Frame first = clock_start();
  EXPECT_FALSE(split_of(watch.step(first.before, first.after, start), watch.times(), ghost));
  int lap_start = start;
  for (const Lap& lap : laps) {
    const Frame frames[] = {square(2, 3, 1), square(3, 1, 1), square(1, 2, 1)};
    for (std::size_t k = 0; k < 3; ++k) {
      const int now = lap_start + lap.mine[k];
      const std::optional<Split> split =
          split_of(watch.step(frames[k].before, frames[k].after, now), watch.times(), ghost);
      ASSERT_TRUE(split) << "square " << k;
      EXPECT_EQ(text_of(*split), lap.texts[k]) << "lap of " << lap.mine[2] << " ms, square " << k;
      EXPECT_EQ(split->lap_end, k == 2);
    }
    lap_start += lap.mine[2];
  }
  // Without a ghost lap there is nothing to split against.
  const Frame f = square(2, 3, 1);
  EXPECT_FALSE(split_of(watch.step(f.before, f.after, lap_start + 100), watch.times(), SquareTimes{}));
}

}  // namespace
