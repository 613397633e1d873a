#include "trackgen/fences.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "trackgen/nearest.h"

namespace trackgen {
namespace {

constexpr int kCell = 8;
// Road parts this far apart along the lap get a wall between them.
constexpr double kFarAlong = 350;
// A car's box passes between two 28-pixel stacks only when they are more than 44 pixels
// apart across or along (28 + 16). Wall stacks stand at least 32 apart, and so at most
// 32 + kCell * sqrt(2) = 43.3; diagonal neighbours overlap so far that a car moving at
// full speed cannot hop through where their corners meet.
constexpr double kSpacing = 32;
// Room between the road's kerbs and a wall, so a clean line never touches one.
constexpr double kClearOfKerbs = 20;
constexpr double kClearOfEdge = 150;
// The nearest a wall's stack centre comes to the centre line.
constexpr double kClosest = kHalfWidth + kKerbWidth + kClearOfKerbs + kTyreSize / 2.0;
// Along the straight fence round the picture the stacks stand this far apart: gaps of 14.
constexpr double kEdgeSpacing = 42;
// A wall that ends this near the road is carried on to it.
constexpr double kReachToTheRoad = 450;
// Two stacks this far apart across or along leave room for a car's box between them
// (28 + 16, less a little for rounding their corners to whole pixels).
constexpr double kCarGap = 43.5;
// Stacks nearer than this to each other are looked at for such a gap.
constexpr double kGapReach = 90;

// Cells where the nearest road jumps from one part of the lap to a far one.
std::vector<Vec2> wall_line(const CentreLine& line, const NearestMap& map) {
  std::vector<Vec2> cells;
  for (int row = 0; row < map.rows; ++row) {
    for (int column = 0; column < map.columns; ++column) {
      const std::size_t here = map.at(column, row);
      if (map.distance[here] < kClosest) continue;
      const double s = line.s[std::size_t(map.point[here])];
      bool jump = false;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        const int x = column + dx, y = row + dy;
        if (x >= map.columns || y < 0 || y >= map.rows) continue;
        const double there = line.s[std::size_t(map.point[map.at(x, y)])];
        jump = jump || lap_distance(s, there, line.length) > kFarAlong;
      }
      if (jump) cells.push_back(map.centre(column, row));
    }
  }
  return cells;
}

// Tyre stacks kept apart by kSpacing, found by cell.
class Stacks {
 public:
  explicit Stacks(const NearestMap& map) : map_(map), near_(map.point.size()) {}

  void add_unless_crowded(Vec2 centre) {
    if (within(centre, kSpacing).empty()) add(centre);
  }
  void add(Vec2 centre) {
    near_[cell_of(centre)].push_back(centres_.size());
    centres_.push_back(centre);
  }
  std::vector<Vec2> within(Vec2 centre, double radius) const {
    std::vector<Vec2> found;
    const int reach = int(std::ceil(radius / map_.cell));
    const int column = int(centre.x / map_.cell), row = int(centre.y / map_.cell);
    for (int y = std::max(row - reach, 0); y <= std::min(row + reach, map_.rows - 1); ++y)
      for (int x = std::max(column - reach, 0); x <= std::min(column + reach, map_.columns - 1); ++x)
        for (const std::size_t other : near_[map_.at(x, y)])
          if (length(centres_[other] - centre) < radius) found.push_back(centres_[other]);
    return found;
  }
  std::size_t cell_of(Vec2 p) const { return map_.at(int(p.x / map_.cell), int(p.y / map_.cell)); }
  const std::vector<Vec2>& centres() const { return centres_; }

 private:
  const NearestMap& map_;
  std::vector<std::vector<std::size_t>> near_;
  std::vector<Vec2> centres_;
};

// Where a wall line ends near the road, at the inside of a bend, a car could slip round
// its end: the wall goes on straight until it is as near the road as walls come. A stack
// is an end when its neighbours all lie to one side of it.
void close_the_ends(const NearestMap& map, int width, int height, Stacks& stacks) {
  const std::vector<Vec2> placed = stacks.centres();
  for (const Vec2 end : placed) {
    const double distance = map.distance[stacks.cell_of(end)];
    if (distance > kReachToTheRoad) continue;
    Vec2 back{0, 0};
    int neighbours = 0;
    for (const Vec2 other : stacks.within(end, 2.5 * kSpacing)) {
      if (length(other - end) < 1) continue;
      back = back + normalized(other - end);
      ++neighbours;
    }
    if (neighbours == 0 || length(back) < 0.8 * neighbours) continue;
    const Vec2 ahead = normalized(back) * -1.0;
    for (double along = kCell;; along += kCell) {
      const Vec2 next = end + ahead * along;
      if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height) break;
      const double there = map.distance[stacks.cell_of(next)];
      if (there < kClosest || there > distance + along / 2) break;  // at the road, or not heading for it
      stacks.add_unless_crowded(next);
    }
  }
}

// Where two walls meet, or a wall meets the fence round the picture, their stacks may
// stand far enough apart for a car's box to slip through. A stack halfway between two
// such stacks with none between them closes the gap, unless it would stand nearer the
// road than walls do; the new stacks' own gaps are looked at again until none is left.
bool stack_between(const Stacks& stacks, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const double span = length(along);
  for (const Vec2 other : stacks.within(a + along * 0.5, span / 2)) {
    const double t = ((other.x - a.x) * along.x + (other.y - a.y) * along.y) / (span * span);
    if (t <= 0.05 || t >= 0.95) continue;  // a or b themselves
    if (length(a + along * t - other) < kTyreSize / 2.0 + kCarGap / 4) return true;
  }
  return false;
}

void close_the_gaps(const NearestMap& map, Stacks& stacks) {
  for (bool added = true; added;) {
    added = false;
    const std::vector<Vec2> placed = stacks.centres();
    for (const Vec2 stack : placed) {
      for (const Vec2 other : stacks.within(stack, kGapReach)) {
        const Vec2 apart = other - stack;
        if (apart.x < 0 || (apart.x == 0 && apart.y <= 0)) continue;  // each pair once
        if (std::max(std::fabs(apart.x), std::fabs(apart.y)) <= kCarGap || stack_between(stacks, stack, other))
          continue;
        const Vec2 middle = stack + apart * 0.5;
        if (map.distance[stacks.cell_of(middle)] < kClosest) continue;
        stacks.add(middle);
        added = true;
      }
    }
  }
}

// A fence round the whole picture, as far in as walls stand: the wall lines that reach
// the edge end at it, so no car gets round them on the outside.
void fence_the_edge(int width, int height, Stacks& stacks) {
  const double edge = kClearOfEdge + kTyreSize / 2.0;
  const Vec2 corners[] = {{edge, edge}, {width - edge, edge}, {width - edge, height - edge}, {edge, height - edge}};
  for (int side = 0; side < 4; ++side) {
    const Vec2 from = corners[side], to = corners[(side + 1) % 4];
    const int count = int(std::ceil(length(to - from) / kEdgeSpacing));
    for (int k = 0; k < count; ++k) stacks.add_unless_crowded(from + (to - from) * (double(k) / count));
  }
}

// The walls, with or without the fence round the picture.
std::vector<Vec2> stack_centres(const CentreLine& line, const NearestMap& map, int width, int height, bool edge_fence) {
  Stacks stacks(map);
  if (edge_fence) fence_the_edge(width, height, stacks);
  const double edge = kClearOfEdge + kTyreSize / 2.0;
  for (const Vec2 centre : wall_line(line, map))
    if (centre.x >= edge && centre.y >= edge && centre.x <= width - edge && centre.y <= height - edge)
      stacks.add_unless_crowded(centre);
  close_the_ends(map, width, height, stacks);
  close_the_gaps(map, stacks);
  return stacks.centres();
}

}  // namespace

Fences fence_short_cuts(const CentreLine& line, int width, int height, std::size_t room) {
  const NearestMap map = nearest_points(line, {0, 0}, {double(width), double(height)}, kCell);
  Fences fences;
  std::vector<Vec2> centres = stack_centres(line, map, width, height, true);
  if (centres.size() > room) {
    fences.complete = false;
    centres = stack_centres(line, map, width, height, false);
    if (centres.size() > room) centres.resize(room);
  }
  for (const Vec2 centre : centres)
    fences.stacks.push_back(
        {int(std::lround(centre.x - kTyreSize / 2.0)), int(std::lround(centre.y - kTyreSize / 2.0))});
  return fences;
}

}  // namespace trackgen
