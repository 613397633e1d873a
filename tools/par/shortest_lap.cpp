#include "par/shortest_lap.h"

#include "game/race/physics.h"
#include "game/state/track_format.h"

namespace par {

namespace {

constexpr int kHalfBox = game::physics::kCarBoxSize / 2;
constexpr int kMargin = 300;  // the car may drive round the picture's edge

CellGrid grid_round(const TrackRun& track, double cell, double widen) {
  const game::Corner low = game::to_world(game::Corner{-kMargin, -kMargin});
  const game::Corner high =
      game::to_world(game::Corner{track.track.mapwidth + kMargin, track.track.mapheight + kMargin});
  CellGrid grid(low.x, low.y, high.x, high.y, cell);
  std::vector<Box> barriers;
  for (const game::Corner& barrier : track.track.ReifenKoordinate)
    barriers.push_back(barrier_reach(barrier.x, barrier.y, track.track.Reifenbreite, track.track.Reifenhoehe, widen));
  grid.close_covered(barriers);
  return grid;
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
  CellGrid grid = grid_round(track, kCell, 2 + kCell);
  const Touch touch = squares(track, -2 - kCell);
  LapRoute route = lap_route(grid, touch);
  route_out_of_closed(grid, route);
  return {std::move(grid), std::move(route), touch};
}

double shortest_lap(const TrackRun& track) { return lap_route(grid_round(track, 2, 0), squares(track, 0)).lap; }

}  // namespace par
