#pragma once
// A lap already found, as the yardstick for searching close round it: near its line, the
// frames it still took from there are a far better estimate of the time to go than the
// route at top speed, since they know where the car must brake and how fast it turns.
#include <cstddef>
#include <vector>

#include "par/track_run.h"

namespace par {

class LapReference {
 public:
  // `cars[k]`: the car after k frames, `cars[0]` the start; followed from frame `from` to
  // the end, which is the crossing of square 1 that ends the timed lap.
  LapReference(const std::vector<Car>& cars, std::size_t from);

  // Frames to the end of the timed lap as the reference drove them from its nearest
  // frame of the same lap and phase, corrected by what this car has of speed and
  // heading more or less; negative where the car is not near the reference's line.
  float time_to_go(const Car& car) const;

  // Whether `car` is the reference's own after `frames` frames from `from`.
  bool drove(const Car& car, int frames) const;

 private:
  struct Mark {
    float to_go = -1;  // frames; -1: no frame of the line near
    int frame = 0;
  };
  std::size_t slot(const Car& car, double x, double y) const;  // marks_.size() where none

  std::vector<Car> cars_;
  std::size_t from_ = 0;
  int end_ = 0, ends_with_ = 0;  // the last frame, and the laps counted there
  double left_ = 0, top_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<Mark> marks_;  // per lap (the one before the timed one, then it), phase and cell
};

}  // namespace par
