#pragma once
// For every cell of a grid over the picture, the nearest point of the centre line: where
// the road is near and which part of the lap it is.
#include <vector>

#include "trackgen/circuit.h"

namespace trackgen {

struct NearestMap {
  int cell = 8;  // pixels
  int columns = 0;
  int rows = 0;
  Vec2 origin;                   // the picture point at the centre of cell (0, 0)
  std::vector<int> point;        // per cell, row by row: the index into line.points
  std::vector<double> distance;  // per cell: how far that point is, in pixels

  Vec2 centre(int column, int row) const { return origin + Vec2{double(column * cell), double(row * cell)}; }
  std::size_t at(int column, int row) const { return std::size_t(row) * std::size_t(columns) + std::size_t(column); }
};

// The map for cells of `cell` pixels covering top_left ... bottom_right. Each cell takes
// the nearest point of its neighbours' nearest points, spread outwards from the line in
// the order of distance; that is exact but for rare cells a pixel or two off.
NearestMap nearest_points(const CentreLine& line, Vec2 top_left, Vec2 bottom_right, int cell);

}  // namespace trackgen
