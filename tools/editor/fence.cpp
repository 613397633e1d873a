#include "editor/fence.h"

#include <algorithm>
#include <cstdlib>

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

}  // namespace editor
