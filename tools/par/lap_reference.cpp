/*
 * Rasterises a found lap onto an 8-pixel grid, kept apart by lap and by the square the car heads
 * for next. Each cell within kReach cells of a reference frame holds the least estimated number of
 * frames left to the lap's end, together with that frame. time_to_go looks up the car's cell and
 * corrects the estimate for speed and heading. drove compares a car with the reference's own car
 * for the same frame.
 */
#include "par/lap_reference.h"

#include <algorithm>
#include <cmath>

#include "game/race/physics.h"

namespace par {

namespace {

using game::physics::kThrottleStep, game::physics::kTopSpeed;

constexpr double kCell = 8;                // pixels
constexpr int kReach = 6;                  // cells: a car further off the line is not near it
constexpr float kFramesPerDegree = 0.05f;  // off the reference's heading: the turn back

}  // namespace

LapReference::LapReference(const std::vector<Car>& cars, std::size_t from)
    : cars_(cars), from_(from), end_(int(cars.size()) - 1), ends_with_(cars.back().Runde) {
  // The box covers only frames from `from` on; the grid reaches kReach + 1 cells past it on each
  // side, so each frame's neighbourhood fits inside.
  double low_x = 1e18, low_y = 1e18, high_x = -1e18, high_y = -1e18;
  for (std::size_t k = from; k < cars.size(); ++k) {
    low_x = std::min(low_x, double(cars[k].player_x));
    low_y = std::min(low_y, double(cars[k].player_y));
    high_x = std::max(high_x, double(cars[k].player_x));
    high_y = std::max(high_y, double(cars[k].player_y));
  }
  left_ = std::floor(low_x / kCell - kReach - 1) * kCell;
  top_ = std::floor(low_y / kCell - kReach - 1) * kCell;
  columns_ = int((high_x - left_) / kCell) + kReach + 2;
  rows_ = int((high_y - top_) / kCell) + kReach + 2;
  // Six layers: two laps times three phases, as slot computes with lap * 3 +
  // Naechstes_Kollisionsfeld - 1, which needs that field to run from 1 to 3.
  marks_.assign(6 * std::size_t(columns_) * std::size_t(rows_), Mark{});
  for (std::size_t k = from; k < cars.size(); ++k) {
    const Car& car = cars[k];
    const int column = int((car.player_x - left_) / kCell), row = int((car.player_y - top_) / kCell);
    for (int r = row - kReach; r <= row + kReach; ++r)
      for (int c = column - kReach; c <= column + kReach; ++c) {
        const std::size_t at = slot(car, left_ + (c + 0.5) * kCell, top_ + (r + 0.5) * kCell);
        if (at >= marks_.size()) continue;
        const double dx = left_ + (c + 0.5) * kCell - car.player_x, dy = top_ + (r + 0.5) * kCell - car.player_y;
        // Frames left after reference frame k, plus the cell centre's distance covered at top
        // speed; with end_ 500, k 200 and a cell 16 pixels off, this gives 300 + 16 / kTopSpeed.
        const auto to_go = float(end_ - int(k) + std::sqrt(dx * dx + dy * dy) / kTopSpeed);
        Mark& mark = marks_[at];
        // Each cell keeps its smallest estimate, so where the line passes a cell twice, the pass
        // nearer the end usually wins.
        if (mark.to_go < 0 || to_go < mark.to_go) mark = {to_go, int(k)};
      }
  }
}

std::size_t LapReference::slot(const Car& car, double x, double y) const {
  // A reference ending with ends_with_ laps counted maps the lap before the timed one to 0 and the
  // timed lap to 1; any other lap count has no slot.
  const int lap = car.Runde - (ends_with_ - 2);
  if (lap < 0 || lap > 1) return marks_.size();
  const double column = std::floor((x - left_) / kCell), row = std::floor((y - top_) / kCell);
  // The negated test also turns away NaN coordinates.
  if (!(column >= 0 && row >= 0 && column < columns_ && row < rows_)) return marks_.size();
  const auto phase = std::size_t(lap * 3 + car.Naechstes_Kollisionsfeld - 1);
  return (phase * std::size_t(rows_) + std::size_t(row)) * std::size_t(columns_) + std::size_t(column);
}

float LapReference::time_to_go(const Car& car) const {
  const std::size_t at = slot(car, car.player_x, car.player_y);
  if (at >= marks_.size() || marks_[at].to_go < 0) return -1;
  const Mark& mark = marks_[at];
  const Car& there = cars_[std::size_t(mark.frame)];
  const float slower = there.Geschwindigkeit - car.Geschwindigkeit;
  float heading = std::abs(there.Winkel - car.Winkel);
  heading = std::min(heading, 360 - heading);
  // A car slower than the reference there pays slower² / (2·kThrottleStep·kTopSpeed) frames, and a
  // faster one gains as much. The heading gap is folded into 0 to 180 degrees and adds 0.05 frames
  // a degree, so 20 degrees off adds one frame.
  return mark.to_go + slower * std::abs(slower) / (2 * kThrottleStep * kTopSpeed) + kFramesPerDegree * heading;
}

bool LapReference::drove(const Car& car, int frames) const {
  // frames counts from from_, so 0 is the reference car at index from_; past its end no car
  // matches.
  const std::size_t k = from_ + std::size_t(frames);
  if (k >= cars_.size()) return false;
  const Car& own = cars_[k];
  // Exact equality on position, heading, speed, steering and lap count.
  return car.player_x == own.player_x && car.player_y == own.player_y && car.Winkel == own.Winkel &&
         car.Geschwindigkeit == own.Geschwindigkeit && car.Lenkung == own.Lenkung && car.Runde == own.Runde;
}

}  // namespace par
