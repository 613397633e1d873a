#include "editor/fence.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "trackkit/on_picture.h"

namespace editor {

std::vector<Corner> fence(int x0, int y0, int x1, int y1, int barrier_width, int barrier_height, std::size_t most) {
  const long long widest_step_x = barrier_width + 2 * trackkit::kCarReach;
  const long long widest_step_y = barrier_height + 2 * trackkit::kCarReach;
  const long long dx = 1LL * x1 - x0, dy = 1LL * y1 - y0;
  const long long steps = std::max(
      {(std::abs(dx) + widest_step_x - 1) / widest_step_x, (std::abs(dy) + widest_step_y - 1) / widest_step_y});
  std::vector<Corner> corners;
  // Rounding each centre on its own keeps every step within the widest: floor(v + 0.5)
  // moves with whole-pixel shifts, so a step of at most W pixels rounds to at most W.
  const auto rounded_share = [&](long long n, long long length) {  // floor(n * length / steps + 1/2), exactly
    if (steps == 0) return 0LL;
    const long long twice = 2 * n * length + steps;
    return twice >= 0 ? twice / (2 * steps) : -((-twice + 2 * steps - 1) / (2 * steps));
  };
  for (long long n = 0; n <= steps && corners.size() < most; ++n) {
    const int cx = int(x0 + rounded_share(n, dx)), cy = int(y0 + rounded_share(n, dy));
    corners.push_back({cx - barrier_width / 2, cy - barrier_height / 2});
  }
  return corners;
}

namespace {

int whole(double value) { return int(std::floor(value + 0.5)); }

Corner shifted(const Corner& corner, const Corner& by) { return {corner.x + by.x, corner.y + by.y}; }

// Where the stacks of one piece go: moved by one of the two shifts that take them just off
// the line, or left on it while the picture does not tell.
Corner off_the_road(const std::vector<Corner>& stacks, const Point& from, const Point& to, const RoadMask& road,
                    int barrier_width, int barrier_height) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  if (length == 0) return {0, 0};
  const double nx = (from.y - to.y) / length, ny = (to.x - from.x) / length;
  // How far the stack's box reaches from its centre across the line.
  const double reach = barrier_width / 2.0 * std::abs(nx) + barrier_height / 2.0 * std::abs(ny);
  const Corner one_side{whole(nx * reach), whole(ny * reach)}, other_side{-one_side.x, -one_side.y};
  const auto road_under = [&](const Corner& shift) {
    long long count = 0;
    for (const Corner& stack : stacks)
      count += road.road_pixels({stack.x + shift.x, stack.y + shift.y, barrier_width, barrier_height});
    return count;
  };
  const long long one = road_under(one_side), other = road_under(other_side);
  const long long area = 1LL * barrier_width * barrier_height * static_cast<long long>(stacks.size());
  if (8 * other > area && 2 * one < other) return one_side;
  if (8 * one > area && 2 * other < one) return other_side;
  return {0, 0};
}

}  // namespace

std::vector<Corner> fence_along(const std::vector<Point>& points, const RoadMask& road, int barrier_width,
                                int barrier_height, const std::vector<Corner>& placed, std::size_t most) {
  std::set<std::pair<int, int>> taken;
  for (const Corner& stack : placed) taken.insert({stack.x, stack.y});
  std::vector<Corner> laid;
  const auto lay = [&](const std::vector<Corner>& stacks, const Corner& shift) {
    for (const Corner& stack : stacks) {
      const Corner at = shifted(stack, shift);
      if (laid.size() < most && taken.insert({at.x, at.y}).second) laid.push_back(at);
    }
  };
  // Enough of each piece to fill what is left, past as many stacks as it could repeat.
  const std::size_t piece_most = most + placed.size();
  // A piece ends at each point after the first; a lone point is a piece of its own.
  for (std::size_t n = points.size() > 1 ? 1 : 0; n < points.size() && laid.size() < most; ++n) {
    const Point from{double(whole(points[n > 0 ? n - 1 : 0].x)), double(whole(points[n > 0 ? n - 1 : 0].y))};
    const Point to{double(whole(points[n].x)), double(whole(points[n].y))};
    const std::vector<Corner> stacks =
        fence(int(from.x), int(from.y), int(to.x), int(to.y), barrier_width, barrier_height, piece_most);
    lay(stacks, off_the_road(stacks, from, to, road, barrier_width, barrier_height));
  }
  return laid;
}

}  // namespace editor
