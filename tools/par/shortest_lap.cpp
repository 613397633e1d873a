#include "par/shortest_lap.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "game/race/physics.h"
#include "game/state/track_format.h"

namespace par {

namespace {

constexpr int kHalfBox = game::physics::kCarBoxSize / 2;
constexpr int kMargin = 300;  // the car may drive round the picture's edge

CellGrid grid_round(const TrackRun& track, double cell) {
  const game::Corner low = game::to_world(game::Corner{-kMargin, -kMargin});
  const game::Corner high =
      game::to_world(game::Corner{track.track.mapwidth + kMargin, track.track.mapheight + kMargin});
  return CellGrid(low.x, low.y, high.x, high.y, cell);
}

std::vector<Box> barriers(const TrackRun& track, double widen) {
  std::vector<Box> reach;
  for (const game::Corner& barrier : track.track.ReifenKoordinate)
    reach.push_back(barrier_reach(barrier.x, barrier.y, track.track.Reifenbreite, track.track.Reifenhoehe, widen));
  return reach;
}

Touch squares(const TrackRun& track, double widen) {
  Touch touch{};
  for (std::size_t k = 0; k < 3; ++k) touch[k] = square_reach(track.track.Area[k].x, track.track.Area[k].y, widen);
  return touch;
}

}  // namespace

Box barrier_reach(int x, int y, int width, int height, double widen) {
  const double reach = kHalfBox - 1 + widen;
  return {x - reach, y - reach, double(x) + width + reach, double(y) + height + reach};
}

Box square_reach(int x, int y, double widen) {
  const double reach = kHalfBox + 1 + widen;
  return {x - reach, y - reach, double(x) + game::kSquareSize + reach, double(y) + game::kSquareSize + reach};
}

Guide lap_guide(const TrackRun& track) {
  // Two pixels more reach than sure contact covers the rounding, one cell more closes
  // each cell a part of which is in reach.
  constexpr double kCell = 4;
  CellGrid grid = grid_round(track, kCell);
  grid.close_covered(barriers(track, 2 + kCell));
  const Touch touch = squares(track, -2 - kCell);
  LapRoute route = lap_route(grid, touch);
  route_out_of_closed(grid, route);
  return {std::move(grid), std::move(route), touch};
}

// The grid opens each cell any part of which lies outside every reach, so a route of the
// car's centre passes through open cells only. Taken down for what the grid may add:
// - following a straight, its steps are at most grid_detour() times as long;
// - a route starts and ends in the cells of the four touches of squares, at most half a
//   cell's diagonal off the touch, which may lengthen the six straights ending there;
// - the float sums err by up to a float epsilon a step.
// A frame's step of 8 pixels may still cut a stack's corner by a few pixels between two
// places outside its reach; that is left out.
double shortest_lap(const TrackRun& track) {
  constexpr double kCell = 2;
  CellGrid grid = grid_round(track, kCell);
  grid.close_covered(barriers(track, 0));
  const double route = lap_route(grid, squares(track, 0)).lap;
  if (route >= kNoRoute) return route;
  const double rounding = 1 + route / kCell * std::numeric_limits<float>::epsilon();
  return route / rounding / grid_detour() - 6 * kCell / std::numbers::sqrt2;
}

}  // namespace par
