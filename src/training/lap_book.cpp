/*
 * Splits square times into three sector times and keeps the last lap, the fastest whole lap and
 * the fastest time of each sector on its own, zero meaning none yet.
 */
#include "training/lap_book.h"

namespace training {

// Times 4000, 9000 and 15000 give sectors 4000, 5000 and 6000.
Sectors sectors_of(const SquareTimes& times) { return {times[0], times[1] - times[0], times[2] - times[1]}; }

int lap_ms(const Sectors& sectors) { return sectors[0] + sectors[1] + sectors[2]; }

void LapBook::add(const SquareTimes& lap) {
  last_ = sectors_of(lap);
  if (lap_ms(best_lap_) == 0 || lap_ms(last_) < lap_ms(best_lap_)) best_lap_ = last_;
  for (std::size_t s = 0; s < 3; ++s)
    if (best_sectors_[s] == 0 || last_[s] < best_sectors_[s]) best_sectors_[s] = last_[s];
}

int LapBook::possible_ms() const {
  // Stays 0 until each sector has a time.
  for (const int sector : best_sectors_)
    if (sector == 0) return 0;
  return lap_ms(best_sectors_);
}

}  // namespace training
