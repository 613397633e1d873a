/*
 * Replays a key script on a scratch copy of the game folder and reads back from the replay's CSV
 * trace the best lap's time, frame count and three split times. prove makes the copy and runs the
 * replay while termination is deferred, then read_trace turns each row into clock, lap count, next
 * square and best time. The lap is found by scanning for the row where the final best time first
 * appears, then back to the crossing that began it.
 */
#include "par/proof.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/temp_folder.h"
#include "game/race/folder_name.h"
#include "platform/files.h"
#include "platform/termination.h"
#include "replay/replay.h"
#include "trackkit/race_copy.h"

namespace par {

namespace {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

struct Row {
  int clock = 0, laps = 0, next = 0;
  float best = 0;
  std::string best_text;
};

// Skips the header row and throws on any row that does not split into exactly 15 fields; only
// fields 1, 9, 10 and 14 are kept.
std::vector<Row> read_trace(const fs::path& path) {
  std::ifstream file(path);
  std::vector<Row> rows;
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (fields.size() != 15) throw std::runtime_error(utf8_string(path) + ": a trace row without 15 fields");
    rows.push_back({std::atoi(fields[1].c_str()), std::atoi(fields[9].c_str()), std::atoi(fields[10].c_str()),
                    std::strtof(fields[14].c_str(), nullptr), fields[14]});
  }
  return rows;
}

}  // namespace

ProvenLap prove(const fs::path& game_dir, const std::string& raced, const std::string& script, const fs::path& line) {
  // A SIGTERM ends the replayed game as it ends a race; the copy goes before it takes effect.
  const platform::DeferTermination deferred;
  const TempFolder scratch("kurvenjagd-par");
  trackkit::copy_for_a_race(game_dir, utf8_path(raced), scratch.folder());
  replay::Options options;
  options.game_dir = scratch.folder();
  options.script = script;
  options.trace = scratch.folder() / "trace.csv";
  if (!line.empty()) options.line = fs::absolute(line);
  replay::run(options);
  const std::vector<Row> rows = read_trace(options.trace);

  ProvenLap lap;
  // No rows, or a final best of 0, means no lap was counted, and the lap is returned all zeros.
  if (rows.empty() || rows.back().best <= 0) return lap;
  lap.best = rows.back().best;
  lap.best_in_trace = rows.back().best_text;
  // The lap that set the best time ends on the row where Beste_Zeit first takes its value.
  std::size_t end = 0;
  while (rows[end].best != lap.best) ++end;
  // Steps back over rows whose lap count is one below the end row's: if the end row counts 3 laps,
  // start stops at the first row counting 2.
  std::size_t start = end;
  while (start > 0 && rows[start - 1].laps == rows[end].laps - 1) --start;
  const std::size_t lap_start = start;  // the row whose crossing began it
  lap.frames = int(end - lap_start);
  int at = rows[lap_start].clock, part = 0;
  // A split closes where the next square changes or at the end row; at most three are taken, each
  // as a difference of clock values.
  for (std::size_t i = lap_start + 1; i <= end && part < 3; ++i) {
    const bool left_square = rows[i].next != rows[i - 1].next || i == end;
    if (!left_square) continue;
    lap.split_ms[part++] = rows[i].clock - at;
    at = rows[i].clock;
  }
  return lap;
}

}  // namespace par
