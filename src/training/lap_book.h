#pragma once
// The laps of a training run in sectors: square 1 to 2, 2 to 3 and 3 to the finish.
#include <array>

#include "training/lap_watch.h"

namespace training {

using Sectors = std::array<int, 3>;  // milliseconds; 0: none yet

Sectors sectors_of(const SquareTimes& times);

class LapBook {
 public:
  void add(const SquareTimes& lap);
  const Sectors& last() const { return last_; }
  const Sectors& best_lap() const { return best_lap_; }
  const Sectors& best_sectors() const { return best_sectors_; }
  // The sum of the best sectors, once each has one.
  int possible_ms() const;

 private:
  Sectors last_{}, best_lap_{}, best_sectors_{};
};

int lap_ms(const Sectors& sectors);

}  // namespace training
