#pragma once
// How far a car must drive between two points of a generated circuit: the shortest path
// of the car's centre over a grid of cells, in 16 directions (within 3 % of a straight
// line's length), through the cells where the car may be.
#include <vector>

#include "trackgen/vec2.h"

namespace test_support {

struct DriveGrid {
  DriveGrid(trackgen::Vec2 top_left, trackgen::Vec2 bottom_right, double cell);  // every cell free

  trackgen::Vec2 centre(int column, int row) const {
    return top_left + trackgen::Vec2{(column + 0.5) * cell, (row + 0.5) * cell};
  }
  std::size_t at(int column, int row) const { return std::size_t(row) * std::size_t(columns) + std::size_t(column); }
  // Closes the cells whose centres lie in the box from `low` to `high`, edges included.
  void close_box(trackgen::Vec2 low, trackgen::Vec2 high);

  trackgen::Vec2 top_left;
  double cell;
  int columns, rows;
  std::vector<char> free;
};

// The length of the shortest path from `from` to `to` through free cells, or a negative
// number when there is none.
double shortest_drive(const DriveGrid& grid, trackgen::Vec2 from, trackgen::Vec2 to);

}  // namespace test_support
