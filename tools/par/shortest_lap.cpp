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

// Each edge moved in to the nearest line through cell centres.
Box inside_on_centres(const Box& box, const CellGrid& grid) {
  const auto line = [&](double edge, double origin, double (*round)(double)) {
    const double first = origin + grid.cell / 2;
    return first + round((edge - first) / grid.cell) * grid.cell;
  };
  const auto up = [](double value) { return std::ceil(value); };
  const auto down = [](double value) { return std::floor(value); };
  return {line(box.left, grid.left, up), line(box.top, grid.top, up), line(box.right, grid.left, down),
          line(box.bottom, grid.top, down)};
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
  LapRoute route = lap_route(grid, squares(track, -2 - kCell));
  return {std::move(grid), std::move(route)};
}

// A lap's frames step from place to place, each outside every stack's reach, so the
// route through them is one no shorter lap beats. Shrinking each reach and moving its
// edges onto the cells' centres turns the route into one on the grid:
// - A step is at most kFastestStep long and a reach is wider, so a step can only cut off
//   a corner of it, a triangle of legs a and b with a² + b² ≤ kFastestStep²; its every
//   point lies within kFastestStep / 2^1.5 of one of the two edges.
// - The shortest route round the shrunk reaches bends only at their corners, now cell
//   centres, and between them runs straight through cells it passes: the grid follows
//   it with the two step directions round its own, at most grid_detour() times as long.
// - Where it touches a square it is moved to the nearest cell centre, half a cell off at
//   most each way; half a cell more shrinking keeps the moved route off the reaches, and
//   the six straights ending at the four touches may grow by half a cell's diagonal each.
// The float sums of the route add up to a relative float epsilon a step.
double shortest_lap(const TrackRun& track) {
  constexpr double kCell = 2;
  CellGrid grid = grid_round(track, kCell);
  std::vector<Box> shrunk = barriers(track, -kFastestStep / std::pow(2.0, 1.5) - kCell / 2);
  for (Box& reach : shrunk) reach = inside_on_centres(reach, grid);
  grid.close_covered(shrunk);
  const double route = lap_route(grid, squares(track, 0)).lap;
  if (route >= kNoRoute) return route;
  const double rounding = 1 + route / kCell * std::numeric_limits<float>::epsilon();
  return route / rounding / grid_detour() - 6 * kCell / std::numbers::sqrt2;
}

}  // namespace par
