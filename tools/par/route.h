#pragma once
// The shortest route of the car's centre round a lap: from touching the start/finish
// square, touching squares 2, 3 and 1 in that order, through the cells where the car may
// be. Distances run in 16 directions between cell centres, so a route is up to 2.75 %
// longer than the straight line it stands for (grid_detour).
#include <array>
#include <vector>

namespace par {

// A closed box in world pixels.
struct Box {
  double left, top, right, bottom;
};

struct CellGrid {
  CellGrid(double left, double top, double right, double bottom, double cell);  // every cell free

  double left, top, cell;
  int columns, rows;
  std::vector<unsigned char> free;

  std::size_t at(int column, int row) const { return std::size_t(row) * std::size_t(columns) + std::size_t(column); }
  double centre_x(int column) const { return left + (column + 0.5) * cell; }
  double centre_y(int row) const { return top + (row + 0.5) * cell; }
  // The cell holding a world point, or -1 outside the grid.
  long long cell_of(double x, double y) const;
  // Closes each cell that lies wholly inside the union of `boxes`: a channel between two
  // boxes stays open however narrow it is, so no gap hides between cell centres.
  void close_covered(const std::vector<Box>& boxes);
};

// Where the car's centre may be while its box touches each square (1, 2, 3 at 0, 1, 2).
using Touch = std::array<Box, 3>;

struct LapRoute {
  // to_go[n - 1][cell]: the shortest route from the cell that next touches square n and
  // then the squares after it up to square 1, or kNoRoute.
  std::array<std::vector<float>, 3> to_go;
  double lap = 0;  // from touching square 1 round to touching it again; kNoRoute: none
};

constexpr float kNoRoute = 1e30f;

// The most a route over the grid's steps is longer than the straight line it follows. A
// line at angle t between two neighbouring step directions a gap g apart goes as a steps
// one way and b the other; the sine rule gives a + b = cos(g / 2 - t) / cos(g / 2) times
// its length, at most 1 / cos(g / 2) halfway between them. The widest gap decides.
double grid_detour();

// A cell counts as touching a square when any point of it does.
LapRoute lap_route(const CellGrid& grid, const Touch& touch);

// Where a route through free cells round a lap breaks off, followed from square 1: the
// first leg (square 1 to 2, 2 to 3 or 3 to 1) that no route goes on along, as the squares'
// numbers; {0, 0} where one leads round.
std::array<int, 2> cut_leg(const CellGrid& grid, const Touch& touch);

// Gives each closed cell the route out of the closed cells to the nearest free one and on
// from there; free cells keep theirs, and `lap` stays the free cells' own.
void route_out_of_closed(const CellGrid& grid, LapRoute& route);

}  // namespace par
