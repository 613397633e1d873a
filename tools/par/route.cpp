#include "par/route.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace par {

CellGrid::CellGrid(double left_, double top_, double right, double bottom, double cell_)
    : left(left_),
      top(top_),
      cell(cell_),
      columns(int(std::ceil((right - left_) / cell_))),
      rows(int(std::ceil((bottom - top_) / cell_))),
      free(std::size_t(columns) * std::size_t(rows), 1) {}

long long CellGrid::cell_of(double x, double y) const {
  // Truncating floors what lies inside the grid; what fails the tests (NaN too) is outside.
  const double column = (x - left) / cell, row = (y - top) / cell;
  if (!(column >= 0 && row >= 0 && column < columns && row < rows)) return -1;
  return (long long)at(int(column), int(row));
}

void CellGrid::close_covered(const std::vector<Box>& boxes) {
  // Marks the covered part of each cell on a raster of quarter cells; a cell closes when
  // all sixteen of its parts are covered. The boxes' edges lie on whole pixels, and a
  // cell of two pixels has parts of half a pixel, so covering is exact there.
  constexpr int kParts = 4;
  const double part = cell / kParts;
  const int part_columns = columns * kParts, part_rows = rows * kParts;
  std::vector<unsigned char> covered(std::size_t(part_columns) * std::size_t(part_rows), 0);
  // Held on the raster in double: a box far off it has no int part index.
  const auto on_raster = [](double index, int parts) { return int(std::clamp(index, 0.0, double(parts))); };
  for (const Box& box : boxes) {
    const int first_x = on_raster(std::ceil((box.left - left) / part), part_columns);
    const int last_x = on_raster(std::floor((box.right - left) / part), part_columns) - 1;
    const int first_y = on_raster(std::ceil((box.top - top) / part), part_rows);
    const int last_y = on_raster(std::floor((box.bottom - top) / part), part_rows) - 1;
    for (int y = first_y; y <= last_y; ++y)
      std::fill(covered.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(part_columns) + std::size_t(first_x)),
                covered.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(part_columns) + std::size_t(last_x) + 1),
                1);
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      bool all = true;
      for (int y = 0; y < kParts && all; ++y)
        for (int x = 0; x < kParts && all; ++x)
          all = covered[std::size_t(row * kParts + y) * std::size_t(part_columns) + std::size_t(column * kParts + x)];
      if (all) free[at(column, row)] = 0;
    }
}

namespace {

struct Step {
  int dx, dy;
  float length;
};

constexpr int kMoves[16][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1},   {1, -1},  {-1, 1}, {-1, -1},
                               {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};

// Shortest routes back from the seeded cells (their value is what remains from there),
// stepping into the cells `into` marks. Every tyre stack closes a band many cells wide, so
// no step between free cells jumps one. The cells wait in buckets half the shortest step
// wide: a step from a bucket's cell always lands two buckets on, so each bucket's cells
// are final when it is reached, in any order, and the routes are those of a heap.
std::vector<float> spread(const CellGrid& grid, std::vector<float> distance, const std::vector<unsigned char>& into) {
  static const std::array<Step, 16> steps = [] {
    std::array<Step, 16> made{};
    for (std::size_t i = 0; i < 16; ++i)
      made[i] = {kMoves[i][0], kMoves[i][1],
                 float(std::sqrt(double(kMoves[i][0] * kMoves[i][0] + kMoves[i][1] * kMoves[i][1])))};
    return made;
  }();
  const auto cell = float(grid.cell);
  const double width = grid.cell / 2.01;
  std::vector<std::vector<std::size_t>> buckets;
  const auto wait = [&](float d, std::size_t at) {
    const auto bucket = std::size_t(double(d) / width);
    if (bucket >= buckets.size()) buckets.resize(bucket + 1);
    buckets[bucket].push_back(at);
  };
  for (std::size_t i = 0; i < distance.size(); ++i)
    if (distance[i] < kNoRoute) wait(distance[i], i);
  for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket) {
    std::vector<std::size_t> cells = std::move(buckets[bucket]);
    for (std::size_t at : cells) {
      if (std::size_t(double(distance[at]) / width) != bucket) continue;  // reached sooner since
      const float d = distance[at];
      const int column = int(at % std::size_t(grid.columns)), row = int(at / std::size_t(grid.columns));
      for (const Step& step : steps) {
        const int x = column + step.dx, y = row + step.dy;
        if (x < 0 || y < 0 || x >= grid.columns || y >= grid.rows) continue;
        const std::size_t next = grid.at(x, y);
        const float through = d + cell * step.length;
        if (into[next] && through < distance[next]) {
          distance[next] = through;
          wait(through, next);
        }
      }
    }
  }
  return distance;
}

bool touches(const CellGrid& grid, int column, int row, const Box& box) {
  const double x = grid.left + column * grid.cell, y = grid.top + row * grid.cell;
  return x <= box.right && x + grid.cell >= box.left && y <= box.bottom && y + grid.cell >= box.top;
}

// The route values of the free cells touching `box`, other cells none.
std::vector<float> seeded(const CellGrid& grid, const Box& box, const std::vector<float>& after) {
  std::vector<float> seeds(grid.free.size(), kNoRoute);
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column) {
      const std::size_t i = grid.at(column, row);
      if (grid.free[i] && touches(grid, column, row, box)) seeds[i] = after.empty() ? 0 : after[i];
    }
  return seeds;
}

}  // namespace

double grid_detour() {
  std::vector<double> angles;
  for (const auto& move : kMoves) angles.push_back(std::atan2(double(move[1]), double(move[0])));
  std::sort(angles.begin(), angles.end());
  double widest = angles.front() + 2 * std::numbers::pi - angles.back();
  for (std::size_t i = 1; i < angles.size(); ++i) widest = std::max(widest, angles[i] - angles[i - 1]);
  return 1 / std::cos(widest / 2);
}

LapRoute lap_route(const CellGrid& grid, const Touch& touch) {
  LapRoute route;
  route.to_go[0] = spread(grid, seeded(grid, touch[0], {}), grid.free);
  route.to_go[2] = spread(grid, seeded(grid, touch[2], route.to_go[0]), grid.free);
  route.to_go[1] = spread(grid, seeded(grid, touch[1], route.to_go[2]), grid.free);
  float lap = kNoRoute;
  const std::vector<float> start = seeded(grid, touch[0], route.to_go[1]);
  for (float value : start) lap = std::min(lap, value);
  route.lap = lap;
  return route;
}

std::array<int, 2> cut_leg(const CellGrid& grid, const Touch& touch) {
  std::vector<float> reached = spread(grid, seeded(grid, touch[0], {}), grid.free);
  for (int from = 1; from <= 3; ++from) {
    const int to = from % 3 + 1;
    const std::vector<float> at_square = seeded(grid, touch[std::size_t(to - 1)], reached);
    if (std::all_of(at_square.begin(), at_square.end(), [](float value) { return value >= kNoRoute; }))
      return {from, to};
    reached = spread(grid, at_square, grid.free);
  }
  return {0, 0};
}

void route_out_of_closed(const CellGrid& grid, LapRoute& route) {
  std::vector<unsigned char> closed(grid.free.size());
  for (std::size_t i = 0; i < closed.size(); ++i) closed[i] = !grid.free[i];
  for (std::vector<float>& to_go : route.to_go) to_go = spread(grid, std::move(to_go), closed);
}

}  // namespace par
