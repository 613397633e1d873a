#include "training/split.h"

namespace training {

std::optional<Split> split_of(const LapWatch::Frame& frame, const SquareTimes& mine, const SquareTimes& ghost) {
  if (frame.touched < 0 || ghost[2] == 0) return std::nullopt;
  const auto square = std::size_t(frame.touched);
  // A completed lap has started the next one, whose times the watch now keeps.
  const int time = frame.completed_ms > 0 ? frame.completed[square] : mine[square];
  return Split{time - ghost[square], frame.completed_ms > 0};
}

}  // namespace training
