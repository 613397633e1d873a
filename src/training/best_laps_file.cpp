/*
 * Reads, writes and updates a track's list of best training laps, which sit as comment lines above
 * the key script of the fastest one. best_laps_text writes the lap lines before the script, the
 * layout parse_best_laps reads back, and read_best_laps and write_best_laps wrap the two around
 * the track's file. add_lap keeps the list in time order and capped at kBestLapsKept, and takes a
 * new script only for a new fastest lap.
 */
#include "training/best_laps_file.h"

#include <ctime>
#include <sstream>

#include "game/state/track_format.h"
#include "platform/files.h"
#include "trackkit/medals.h"

namespace training {

namespace {

// Marks a lap line; its size is where the time and date begin.
const std::string kLapLine = "# Training: ";

std::string path_in(const std::string& track_folder) { return track_folder + "/" + game::kTrainingLapFile; }

}  // namespace

std::string best_laps_text(const BestLaps& laps) {
  std::string text;
  for (const BestLap& lap : laps.laps) text += kLapLine + trackkit::medal_text(lap.ms) + " " + lap.date + "\n";
  return text + laps.script;
}

BestLaps parse_best_laps(const std::string& text) {
  BestLaps laps;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Drops a trailing CR, so a file with CRLF line ends parses the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first kBestLapsKept lap lines count as laps; a later one, or one whose time does
    // not parse, falls through into the script unchanged.
    if (line.starts_with(kLapLine) && laps.laps.size() < kBestLapsKept) {
      std::istringstream words(line.substr(kLapLine.size()));
      std::string time, date;
      words >> time >> date;
      if (const auto ms = trackkit::milliseconds(time)) {
        laps.laps.push_back({*ms, date});
        continue;
      }
    }
    // Each script line gets a newline back, so a script without a final newline gains one.
    laps.script += line + "\n";
  }
  return laps;
}

bool add_lap(BestLaps& laps, const BestLap& lap, const std::string& script) {
  std::size_t place = 0;
  while (place < laps.laps.size() && laps.laps[place].ms <= lap.ms) ++place;
  // A full list whose laps are all at or below this time leaves it out.
  if (place >= kBestLapsKept) return false;
  laps.laps.insert(laps.laps.begin() + std::ptrdiff_t(place), lap);
  // Inserting into a full list pushes the slowest lap off the end.
  if (laps.laps.size() > kBestLapsKept) laps.laps.pop_back();
  if (place == 0) laps.script = script;
  return true;
}

BestLaps read_best_laps(const std::string& track_folder) {
  const std::string path = path_in(track_folder);
  if (!platform::file_exists(path)) return {};
  return parse_best_laps(platform::read_file(path, platform::kLargestTextFile));
}

void write_best_laps(const std::string& track_folder, const BestLaps& laps) {
  const std::string path = path_in(track_folder);
  platform::check_inside(path, game::kMapsFolder);
  platform::replace_file(path, best_laps_text(laps));
}

// The player's own day, not the UTC one: a lap driven after midnight is today's.
std::string today() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  char text[16] = "";
  // When localtime fails the date stays empty.
  if (local) std::strftime(text, sizeof text, "%d.%m.%Y", local);
  return text;
}

}  // namespace training
