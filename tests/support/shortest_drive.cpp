/*
 * Measures driving distance on a DriveGrid with Dijkstra's search. The constructor opens every
 * cell, close_box then blocks the cells under obstacles, and shortest_drive reads the finished
 * grid's `free` flags. So the order of use is: build the grid, close the boxes, then ask for
 * distances.
 */
#include "support/shortest_drive.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace test_support {

using trackgen::Vec2;

// Columns and rows round up, so a partial cell at the far edge still counts: a width of 250 with
// cells of 100 gives 3 columns.
DriveGrid::DriveGrid(Vec2 top_left_, Vec2 bottom_right, double cell_)
    : top_left(top_left_),
      cell(cell_),
      columns(int(std::ceil((bottom_right.x - top_left.x) / cell))),
      rows(int(std::ceil((bottom_right.y - top_left.y) / cell))),
      free(std::size_t(columns) * std::size_t(rows), 1) {}

void DriveGrid::close_box(Vec2 low, Vec2 high) {
  // Subtracting 0.5 tests cell centres, which lie at (c + 0.5) * cell. With cell 100 and low 150
  // from the left edge, ceil(1.0) = 1, so column 1, centred at 150, is closed because edges are
  // included. The results are clamped to the grid.
  const int first_column = std::max(0, int(std::ceil((low.x - top_left.x) / cell - 0.5)));
  const int last_column = std::min(columns - 1, int(std::floor((high.x - top_left.x) / cell - 0.5)));
  const int first_row = std::max(0, int(std::ceil((low.y - top_left.y) / cell - 0.5)));
  const int last_row = std::min(rows - 1, int(std::floor((high.y - top_left.y) / cell - 0.5)));
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column) free[at(column, row)] = 0;
}

double shortest_drive(const DriveGrid& grid, Vec2 from, Vec2 to) {
  const int columns = grid.columns, rows = grid.rows;
  const auto index = [&](int column, int row) { return grid.at(column, row); };
  const std::vector<char>& free = grid.free;
  const double cell = grid.cell;
  const auto cell_of = [&](Vec2 p, int& column, int& row) {
    column = int((p.x - grid.top_left.x) / cell);
    row = int((p.y - grid.top_left.y) / cell);
    return column >= 0 && row >= 0 && column < columns && row < rows && free[index(column, row)];
  };
  int start_column, start_row, goal_column, goal_row;
  // A start or goal outside the grid or on a closed cell gives -1 without searching.
  if (!cell_of(from, start_column, start_row) || !cell_of(to, goal_column, goal_row)) return -1;

  // Steps of one cell, diagonals and knight's moves; a knight's move needs both cells it
  // passes over free.
  struct Step {
    int dx, dy;
  };
  const Step steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1},   {1, -1},  {-1, 1}, {-1, -1},
                        {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};

  // 1e30 marks a cell not reached yet.
  std::vector<double> distance(free.size(), 1e30);
  using Entry = std::pair<double, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  distance[index(start_column, start_row)] = 0;
  open.push({0, index(start_column, start_row)});
  const std::size_t goal = index(goal_column, goal_row);
  while (!open.empty()) {
    const auto [d, at] = open.top();
    open.pop();
    // Every step costs more than zero, so the first time the goal leaves the queue its distance is
    // final.
    if (at == goal) return d;
    // A cell can be queued more than once; entries older than its best distance are skipped.
    if (d > distance[at]) continue;
    const int column = int(at % std::size_t(columns)), row = int(at / std::size_t(columns));
    for (const Step step : steps) {
      const int x = column + step.dx, y = row + step.dy;
      if (x < 0 || y < 0 || x >= columns || y >= rows || !free[index(x, y)]) continue;
      if (std::abs(step.dx) + std::abs(step.dy) == 3) {
        // For the step (2, 1) this checks (c+1, r) and (c+1, r+1); for (-2, 1) it checks (c-1, r)
        // and (c-1, r+1).
        const int half_x = column + step.dx / 2, half_y = row + step.dy / 2;  // the long side's first cell
        const int side_x = column + (step.dx - step.dx / 2), side_y = row + (step.dy - step.dy / 2);
        if (!free[index(half_x, half_y)] || !free[index(side_x, side_y)]) continue;
      }
      // A straight step costs one cell, a diagonal about 1.414 cells and a knight's move about
      // 2.236 cells.
      const double next = d + cell * std::hypot(step.dx, step.dy);
      if (next < distance[index(x, y)]) {
        distance[index(x, y)] = next;
        open.push({next, index(x, y)});
      }
    }
  }
  return -1;
}

}  // namespace test_support
