#include "trackkit/kept_best_lap.h"

#include "game/race/save_back.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "trackkit/text_lines.h"

using namespace game;

namespace trackkit {
namespace {

// Lines 3 ... 11 of data.txt: the start and the three squares.
constexpr int kFirstLapLine = 3;
constexpr int kLastLapLine = kBarrierCountLine - 1;

std::vector<std::u16string> lap_lines(const std::vector<std::u16string>& lines) {
  std::vector<std::u16string> lap;
  for (int number = kFirstLapLine; number <= kLastLapLine; ++number) lap.push_back(line_at(lines, number));
  return lap;
}

}  // namespace

std::optional<OldTrack> read_old_track(const std::string& track_dir) {
  const std::string path = track_dir + "/data.txt";
  try {
    const std::vector<std::u16string> lines = read_lines(path);
    return OldTrack{lap_lines(lines), line_at(lines, best_time_line_number(barrier_count(lines, path)))};
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
}

BestLap carry_best_lap(const OldTrack& old, const std::string& track_dir) {
  if (old.best_time_line.empty()) return BestLap::None;
  const std::string path = track_dir + "/data.txt";
  const std::vector<std::u16string> lines = read_lines(path);
  if (lap_lines(lines) != old.lap_lines) return BestLap::Cleared;  // the rebuild wrote no best lap
  replace_best_time_line(path, barrier_count(lines, path), old.best_time_line);
  return BestLap::Kept;
}

}  // namespace trackkit
