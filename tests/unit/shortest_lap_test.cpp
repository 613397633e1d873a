// par's lower bound on open ground: the lap runs out from square 1 to squares 2 and 3,
// which lie on one another, and back, so its shortest route is twice the straight between
// the nearest corners of where the car touches them. The grid's steps follow a straight
// at an angle between two of their directions only by zigzagging, longer than the
// straight; the bound must stay at or below it, and not far below.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/state/track_format.h"
#include "par/shortest_lap.h"

namespace {

TEST(ShortestLap, StaysBelowAStraightAtAnyAngle) {
  // Halfway between the steps (1, 0) and (2, 1), and between (2, 1) and (1, 1): the
  // grid's worst; and along a step.
  for (const double degrees : {13.28, 35.78, 0.0}) {
    constexpr int kReach = 9;  // the car's half box and a pixel of rounding
    const game::Corner first{400, 500};
    const double angle = degrees * std::numbers::pi / 180;
    const game::Corner far{first.x + game::kSquareSize + 2 * kReach + int(std::lround(700 * std::cos(angle))),
                           first.y + game::kSquareSize + 2 * kReach + int(std::lround(700 * std::sin(angle)))};
    par::TrackRun run;
    run.track.mapwidth = 1400;
    run.track.mapheight = 1000;
    run.track.Area = {first, far, far};
    const double straight =
        std::hypot(far.x - first.x - game::kSquareSize - 2 * kReach, far.y - first.y - game::kSquareSize - 2 * kReach);

    const double bound = par::shortest_lap(run);
    EXPECT_LE(bound, 2 * straight) << degrees << "°";
    EXPECT_GE(bound, 0.96 * 2 * straight) << degrees << "°";
  }
}

}  // namespace
