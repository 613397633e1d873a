#pragma once
// The grids of the car's centre round a track: one the solver steers by, which keeps
// clear of every place where the box might touch a tyre stack, and one for the lower
// bound, which opens every place a lap's frames might pass.
#include "game/race/physics.h"
#include "par/search.h"

namespace par {

// Where the car's centre surely touches a barrier, whatever the camera's rounding: the box
// of 16 pixels reaches 8 past the centre, and rounding the screen positions can take up
// to one pixel off that. `widen` adds to every side.
Box barrier_reach(int x, int y, int width, int height, double widen);
// Where the car's centre touches a square of corner (x, y) when the rounding is kind.
Box square_reach(int x, int y, double widen);

// Cells of four pixels, closed wherever a part of them might touch a barrier.
Guide lap_guide(const TrackRun& track);

// The farthest the car moves in a frame: Up adds a throttle step to any speed below the
// top speed, so held it settles a little above it.
constexpr double kFastestStep = double(game::physics::kTopSpeed) + double(game::physics::kThrottleStep);

// The shortest route round a lap through every place the rules leave open, found on cells
// of two pixels and taken down by what the cells might add: no lap of the car's centre
// that keeps off the tyre stacks is shorter. kNoRoute: no lap at all.
double shortest_lap(const TrackRun& track);

}  // namespace par
