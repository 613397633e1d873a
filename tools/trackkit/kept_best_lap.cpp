#include "trackkit/kept_best_lap.h"

#include "game/race/save_back.h"
#include "game/race/track_file.h"
#include "platform/file_error.h"

namespace trackkit {
namespace {

// Compared by the numbers the game reads, so "388.50" and "388.5" are the same start.
bool same_lap(const game::Track& a, const game::Track& b) {
  return a.start == b.start && a.start_heading == b.start_heading && a.squares == b.squares;
}

}  // namespace

std::optional<game::Track> read_old_track(const std::string& track_dir) {
  try {
    return game::track_from_lines(game::read_track_lines(track_dir));
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
}

BestLap carry_best_lap(const game::Track& old, const std::string& track_dir) {
  if (old.best_time_line.empty()) return BestLap::None;
  const game::Track rebuilt = game::track_from_lines(game::read_track_lines(track_dir));
  if (!same_lap(old, rebuilt)) return BestLap::Cleared;  // the rebuild wrote no best lap
  game::replace_best_time_line(game::data_file_path(track_dir), int(rebuilt.stacks.size()), old.best_time_line);
  return BestLap::Kept;
}

}  // namespace trackkit
