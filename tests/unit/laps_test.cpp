// The checkpoint squares: the lap count, the lap times and the order 1, 2, 3.
#include "game/race/laps.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/headless_platform.h"

using namespace game;

namespace {

// Checkpoint squares 150 wide at world x 0, 1000 and 2000 (or stacked), the camera at 0.
class CheckpointTest : public testing::Test {
 protected:
  CheckpointTest() { g.Area = {{{0, 0}, {1000, 0}, {2000, 0}}}; }
  // One frame with the car at the centre of square k (1, 2 or 3).
  void on_square(int k) {
    // Adding 75, half the square's width, puts the car at the centre; k counts from 1, so square 1
    // is Area[0].
    g.player_x = float(g.Area[std::size_t(k - 1)].x + 75);
    g.player_y = float(g.Area[std::size_t(k - 1)].y + 75);
    // Each call is one frame stamped with the headless clock's reading, so lap times come from
    // clock_at.
    Kollisionsfelder(g, g, hp.millisecs());
  }
  // Steps the clock by the difference from its current reading, so a case can name an absolute
  // time.
  void clock_at(int millis) { hp.advance_clock(millis - hp.millisecs()); }

  platform::HeadlessPlatform hp{false};
  Game g{hp};
};

TEST_F(CheckpointTest, CountedCrossingByLapAndRestart) {
  struct Case {
    const char* name;
    int runde, neustart;
    float lap_start, best, last;
    int clock;
    float last_after, best_after, lap_start_after;
  };
  // Lap times are seconds and clocks milliseconds. "first lap, no best time yet" starts at 1000
  // and crosses at 13346: last = (13346 − 1000) / 1000 = 12.346, which also becomes the best. The
  // last case crosses at 16777217 ms, which a float cannot hold, so the stored lap start is
  // 16777216.
  const Case cases[] = {
      {"first crossing before the first Up", 0, 1, 0, 50, 7, 61000, 7, 50, 0},
      {"first crossing, timed: the approach is dropped", 0, 0, 1000, 50, 7, 61000, 7, 50, 61000},
      {"first lap, no best time yet", 1, 0, 1000, 0, 7, 13346, 12.346f, 12.346f, 13346},
      {"first lap, slower than the best", 1, 0, 1000, 50, 7, 61000, 60, 50, 61000},
      {"first lap, faster than the best", 1, 0, 1000, 70, 7, 61000, 60, 60, 61000},
      {"equal to the best", 1, 0, 1000, 60, 7, 61000, 60, 60, 61000},
      {"later lap, no best time: not taken", 2, 0, 1000, 0, 7, 61000, 60, 0, 61000},
      {"later lap, faster", 4, 0, 1000, 70, 7, 61000, 60, 60, 61000},
      {"second crossing without Up", 1, 1, 0, 50, 7, 61000, 61, 50, 0},
      {"lap start held in a float", 1, 0, 1000, 0, 7, 16777217, 16776.217f, 16776.217f, 16777216},
  };
  for (const Case& c : cases) {
    g.Naechstes_Kollisionsfeld = 1;
    g.Runde = c.runde;
    // With Neustart set, the lap start keeps its old value. On the first crossing nothing is
    // timed; on a later one the lap still counts from 0, giving 61.
    g.Neustart = c.neustart;
    g.Aktuelle_Zeit = c.lap_start;
    g.Beste_Zeit = c.best;
    g.Letzte_Runde = c.last;
    clock_at(c.clock);
    on_square(1);
    EXPECT_EQ(g.Runde, c.runde + 1) << c.name;
    EXPECT_EQ(g.Naechstes_Kollisionsfeld, 2) << c.name;
    EXPECT_EQ(g.Letzte_Runde, c.last_after) << c.name;
    EXPECT_EQ(g.Beste_Zeit, c.best_after) << c.name;
    EXPECT_EQ(g.Aktuelle_Zeit, c.lap_start_after) << c.name;
  }
}

TEST_F(CheckpointTest, SquaresCountOnlyInOrder) {
  struct Case {
    int expected_first;
    std::vector<int> visits;  // one frame on each square
    int runde, expected_after;
  };
  // The first number is the square due before the visits. Squares out of order are ignored, so {3,
  // 2} from 1 counts nothing; a lap is added only when square 1 is passed while due.
  const Case cases[] = {
      {1, {1}, 1, 2},       {1, {1, 1, 1, 1}, 1, 2},  // staying on the start square counts once
      {1, {3, 2}, 0, 1},    {1, {1, 3, 2}, 1, 3},    {1, {1, 2, 3, 1}, 2, 2}, {1, {1, 3, 2, 1, 3, 1}, 2, 2},
      {2, {1, 2, 1}, 0, 3},  // carried over from the last race: the start waits for 2 and 3
      {3, {1, 3, 1}, 1, 2},
  };
  for (const Case& c : cases) {
    g.Runde = 0;
    g.Naechstes_Kollisionsfeld = c.expected_first;
    for (int k : c.visits) on_square(k);
    EXPECT_EQ(g.Runde, c.runde) << testing::PrintToString(c.visits);
    EXPECT_EQ(g.Naechstes_Kollisionsfeld, c.expected_after) << testing::PrintToString(c.visits);
  }
}

TEST_F(CheckpointTest, StackedSquaresAreTestedInOrderWithinOneFrame) {
  g.Area = {{{0, 0}, {0, 0}, {2000, 0}}};
  on_square(1);
  EXPECT_EQ(g.Runde, 1);
  EXPECT_EQ(g.Naechstes_Kollisionsfeld, 3);

  // By the expectations, one frame here passes squares 1, 2 and 3 in turn, so square 1 is due
  // again and the next frame counts a second lap.
  g.Area = {};
  g.Runde = 0;
  g.Naechstes_Kollisionsfeld = 1;
  on_square(1);
  EXPECT_EQ(g.Runde, 1);
  EXPECT_EQ(g.Naechstes_Kollisionsfeld, 1);
  on_square(1);
  EXPECT_EQ(g.Runde, 2);
}

}  // namespace
