#include "game/race/camera.h"

#include "game/race/physics.h"
#include "game/state/geometry.h"
#include "game/state/track_format.h"

namespace game {

namespace {

using game::kTileSize;

// The car at the camera is drawn at the screen's centre, so the track picture's origin
// lies that far before the first tile.
static_assert(game::kWorldOffsetX == game::kFillerCellsBefore * kTileSize - platform::Platform::kWidth / 2);
static_assert(game::kWorldOffsetY == game::kFillerCellsBefore * kTileSize - platform::Platform::kHeight / 2);

// One fifth of the remaining distance per frame; never passes the target.
float eased(float camera, float target) {
  using physics::kCameraEasing;
  if (camera > target) camera = float(double(camera) - (double(camera) - double(target)) / kCameraEasing);
  if (camera < target) camera = float(double(camera) + (double(target) - double(camera)) / kCameraEasing);
  return camera;
}

// The camera starts at (0, 0) and a car can leave the track, so the block may reach
// past the grid or into cells no track has filled.
const platform::Image* tile(const Game& g, long long col, long long row) {
  if (col < 0 || col >= game::kGridSize || row < 0 || row >= game::kGridSize) return nullptr;
  return g.Map[std::size_t(col)][std::size_t(row)].get();
}

}  // namespace

double screen_x(const RaceState& r, double world_x) {
  return double(platform::Platform::kWidth / 2) + (world_x - double(r.Kamera_x));
}

double screen_y(const RaceState& r, double world_y) {
  return double(platform::Platform::kHeight / 2) + (world_y - double(r.Kamera_y));
}

void KameraUpdate(RaceState& r) {
  r.Kamera_x = eased(r.Kamera_x, r.player_x);
  r.Kamera_y = eased(r.Kamera_y, r.player_y);
}

void DrawMap(Game& g) {
  for (int i = 0; i <= 7; ++i) {
    for (int j = 0; j <= 5; ++j) {
      const long long col = static_cast<long long>(truncate_to_int(double(g.Kamera_x) / kTileSize)) + i - 1;
      const long long row = static_cast<long long>(truncate_to_int(double(g.Kamera_y) / kTileSize)) + j - 1;
      const platform::Image* picture = tile(g, col, row);
      if (!picture) continue;
      const float x = float(double(float(col * kTileSize)) - double(g.Kamera_x));
      const float y = float(double(float(row * kTileSize)) - double(g.Kamera_y));
      g.p.draw_image(*picture, x, y);
    }
  }
}

void DrawPlayer(Game& g) {
  g.p.set_rotation(g.Winkel);
  g.p.draw_image(*g.Auto, float(screen_x(g, g.player_x)), float(screen_y(g, g.player_y)));
  g.p.set_rotation(0);
}

}  // namespace game
