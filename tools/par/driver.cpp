#include "par/driver.h"

#include <cmath>

#include "game/race/barriers.h"
#include "game/race/camera.h"
#include "game/race/car.h"
#include "game/race/laps.h"
#include "platform/keys.h"

namespace par {

namespace {

constexpr int kBucket = 64;  // world pixels
constexpr int kWorldSide = game::kGridSize * game::kTileSize;
// Further than the car's half box and the camera's rounding reach.
constexpr int kReach = 12;

}  // namespace

Driver::Driver(const TrackRun& track) {
  game::Game& g = game_;
  g.Area = track.squares;
  g.Reifenbreite = track.barrier_width;
  g.Reifenhoehe = track.barrier_height;
  all_barriers_ = track.barriers;
  bucket_columns_ = bucket_rows_ = kWorldSide / kBucket + 1;
  buckets_.assign(std::size_t(bucket_columns_ * bucket_rows_), {});
  for (const game::Corner& barrier : track.barriers) {
    const auto [x, y] = barrier;
    const int first_column = std::max(0, (x - kReach) / kBucket);
    const int last_column = std::min(bucket_columns_ - 1, (x + track.barrier_width + kReach) / kBucket);
    const int first_row = std::max(0, (y - kReach) / kBucket);
    const int last_row = std::min(bucket_rows_ - 1, (y + track.barrier_height + kReach) / kBucket);
    for (int row = first_row; row <= last_row; ++row)
      for (int column = first_column; column <= last_column; ++column)
        buckets_[std::size_t(row * bucket_columns_ + column)].push_back(barrier);
  }
}

std::vector<game::Corner>& Driver::barriers_near(float x, float y) {
  const double column = std::floor(double(x) / kBucket), row = std::floor(double(y) / kBucket);
  if (column < 0 || row < 0 || column >= bucket_columns_ || row >= bucket_rows_) return all_barriers_;
  return buckets_[std::size_t(row) * std::size_t(bucket_columns_) + std::size_t(column)];
}

void Driver::hold(int key, bool down) {
  if (down)
    platform_.press_key(key);
  else
    platform_.release_key(key);
}

Car Driver::frame(const Car& car, Keys keys) {
  game::Game& g = game_;
  g.player_x = car.x;
  g.player_y = car.y;
  g.Winkel = car.heading;
  g.Geschwindigkeit = car.speed;
  g.Lenkung = car.steering;
  g.Kamera_x = car.camera_x;
  g.Kamera_y = car.camera_y;
  g.Naechstes_Kollisionsfeld = car.next_square;
  g.Runde = car.crossings;
  g.Neustart = 0;
  hold(platform::key::kUp, keys.up);
  hold(platform::key::kDown, keys.down);
  hold(platform::key::kLeft, keys.left);
  hold(platform::key::kRight, keys.right);

  game::KameraUpdate(g);
  game::Lenkung_und_Gas(g);
  // The barriers near where the car is after moving, the only place the braking looks at it.
  std::vector<game::Corner>& near = barriers_near(g.player_x, g.player_y);
  g.ReifenKoordinate.swap(near);
  game::brake_at_barriers(g);
  g.ReifenKoordinate.swap(near);
  game::Kollisionsfelder(g);
  return car_of(g);
}

}  // namespace par
