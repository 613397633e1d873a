#include "par/driver.h"

#include <algorithm>
#include <cmath>

#include "game/race/physics.h"
#include "game/race/race_step.h"

namespace par {

namespace {

constexpr int kCell = 64;  // world pixels
constexpr long long kWorldSide = game::kGridSize * game::kTileSize;
// Further than a frame's move, the car's half box and the camera's rounding reach.
constexpr long long kReach = 12 + 9;
static_assert(game::physics::kTopSpeed + game::physics::kThrottleStep < 9, "a frame's move stays inside the reach");

}  // namespace

Driver::Driver(const TrackRun& track) : whole_(track.track) {
  columns_ = rows_ = int(kWorldSide / kCell) + 1;
  game::RaceTrack empty = whole_;
  empty.ReifenKoordinate.clear();
  cells_.assign(std::size_t(columns_) * std::size_t(rows_), empty);
  for (const game::Corner& stack : whole_.ReifenKoordinate) {
    // In 64 bits: a track file may put a stack anywhere an int reaches.
    const long long x = stack.x, y = stack.y;
    const long long first_column = std::max(0LL, (x - kReach) / kCell);
    const long long last_column = std::min<long long>(columns_ - 1, (x + whole_.Reifenbreite + kReach) / kCell);
    const long long first_row = std::max(0LL, (y - kReach) / kCell);
    const long long last_row = std::min<long long>(rows_ - 1, (y + whole_.Reifenhoehe + kReach) / kCell);
    for (long long row = first_row; row <= last_row; ++row)
      for (long long column = first_column; column <= last_column; ++column)
        cells_[std::size_t(row * columns_ + column)].ReifenKoordinate.push_back(stack);
  }
}

const game::RaceTrack& Driver::near(float x, float y) const {
  // Truncating floors what lies inside the world; what fails the tests (NaN too) is outside.
  const double column = double(x) / kCell, row = double(y) / kCell;
  if (!(column >= 0 && row >= 0 && column < columns_ && row < rows_)) return whole_;
  return cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
}

Car Driver::frame(const Car& car, const Keys& keys) const {
  Car next = car;
  game::race_step(next, near(car.player_x, car.player_y), keys, kSearchClock);
  return next;
}

}  // namespace par
