#include "editor/fence.h"

#include <algorithm>
#include <cstdlib>

#include "trackkit/on_picture.h"

namespace editor {

std::vector<Corner> fence(int x0, int y0, int x1, int y1, int barrier_width, int barrier_height) {
  const int widest_step_x = barrier_width + 2 * trackkit::kCarReach;
  const int widest_step_y = barrier_height + 2 * trackkit::kCarReach;
  const int dx = x1 - x0, dy = y1 - y0;
  const int steps = std::max(
      {(std::abs(dx) + widest_step_x - 1) / widest_step_x, (std::abs(dy) + widest_step_y - 1) / widest_step_y});
  std::vector<Corner> corners;
  // Rounding each centre on its own keeps every step within the widest: floor(v + 0.5)
  // moves with whole-pixel shifts, so a step of at most W pixels rounds to at most W.
  const auto rounded_share = [&](int n, int length) {  // floor(n * length / steps + 1/2), exactly
    if (steps == 0) return 0;
    const long long twice = 2LL * n * length + steps;
    return int(twice >= 0 ? twice / (2 * steps) : -((-twice + 2 * steps - 1) / (2 * steps)));
  };
  for (int n = 0; n <= steps; ++n) {
    const int cx = x0 + rounded_share(n, dx), cy = y0 + rounded_share(n, dy);
    corners.push_back({cx - barrier_width / 2, cy - barrier_height / 2});
  }
  return corners;
}

}  // namespace editor
