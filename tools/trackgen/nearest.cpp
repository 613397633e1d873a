/*
 * Builds a grid of cells over a box and records, for each cell, the index of a centre-line point
 * taken as nearest and its distance from the cell's centre. Cells around each line point are
 * seeded first. A priority queue ordered by distance then passes each settled cell's point on to
 * its eight neighbours, which keep it only when it brings them closer. Entries made stale by a
 * later improvement are skipped, so a cell spreads its point onward only at its best distance.
 */
#include "trackgen/nearest.h"

#include <cmath>
#include <functional>
#include <queue>
#include <utility>

namespace trackgen {

NearestMap nearest_points(const CentreLine& line, Vec2 top_left, Vec2 bottom_right, int cell) {
  NearestMap map;
  map.cell = cell;
  // Cell centres sit half a cell inside the box; with top_left (0, 0) and cell 8 the origin is (4,
  // 4).
  map.origin = top_left + Vec2{cell / 2.0, cell / 2.0};
  // Rounding up gives a part-filled last column its own cell: a width of 100 with cell 8 gives 13
  // columns.
  map.columns = int(std::ceil((bottom_right.x - top_left.x) / cell));
  map.rows = int(std::ceil((bottom_right.y - top_left.y) / cell));
  const std::size_t cells = std::size_t(map.columns) * std::size_t(map.rows);
  // -1 marks a cell that no point has reached yet, and 1e30 lets any real distance win the first
  // offer.
  map.point.assign(cells, -1);
  map.distance.assign(cells, 1e30);

  using Entry = std::pair<double, std::size_t>;
  // std::greater turns the heap into a min-heap, so the closest pending cell is popped first.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // Writes a cell only when the point is strictly closer than what it holds, then queues the new
  // distance; cells outside the grid are ignored.
  const auto offer = [&](int column, int row, int point) {
    if (column < 0 || row < 0 || column >= map.columns || row >= map.rows) return;
    const std::size_t at = map.at(column, row);
    const double d = length(map.centre(column, row) - line.points[std::size_t(point)]);
    if (d >= map.distance[at]) return;
    map.distance[at] = d;
    map.point[at] = point;
    open.push({d, at});
  };
  for (std::size_t i = 0; i < line.points.size(); ++i) {
    // The cell holding the point is seeded together with its 3x3 block, so cells right at the line
    // start from their own distances.
    const int column = int(std::floor((line.points[i].x - top_left.x) / cell));
    const int row = int(std::floor((line.points[i].y - top_left.y) / cell));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) offer(column + dx, row + dy, int(i));
  }
  while (!open.empty()) {
    const auto [d, at] = open.top();
    open.pop();
    // A later, shorter offer has replaced this entry, and that shorter entry does the spreading.
    if (d > map.distance[at]) continue;
    // Turns the linear index back into column and row, the reverse of map.at.
    const int column = int(at % std::size_t(map.columns));
    const int row = int(at / std::size_t(map.columns));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx != 0 || dy != 0) offer(column + dx, row + dy, map.point[at]);
  }
  return map;
}

}  // namespace trackgen
