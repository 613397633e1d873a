#include "par/proof.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/regular_files.h"
#include "common/temp_folder.h"
#include "game/race/folder_name.h"
#include "game/state/track_format.h"
#include "platform/files.h"
#include "platform/termination.h"
#include "replay/replay.h"
#include "trackkit/track_files.h"

namespace par {

namespace {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

// What the replay of a lap reads of the game folder, copied and removed when done: data/,
// maps.txt, the raced track's files and the other tracks' menu previews, each only a
// regular file, so a link anywhere in the folder is never followed.
class Scratch {
 public:
  Scratch(const fs::path& game_dir, const std::string& raced) : folder_("kurvenjagd-par") {
    const fs::path maps = game_dir / game::kMapsFolder, copied_maps = dir() / game::kMapsFolder,
                   raced_folder = utf8_path(raced);
    fs::create_directory(dir() / "data");
    copy_regular_files(game_dir / "data", dir() / "data", [](const std::string&) { return true; });
    fs::create_directory(copied_maps);
    platform::replace_file(
        utf8_string(dir() / game::kCatalogueFile),
        platform::read_file(utf8_string(game_dir / game::kCatalogueFile), platform::kLargestTextFile));
    // The race reads its folder through a link if it is one, so the copy does too.
    fs::create_directory(copied_maps / raced_folder);
    copy_regular_files(maps / raced_folder, copied_maps / raced_folder, trackkit::is_track_file_name);
    for (const fs::directory_entry& entry : fs::directory_iterator(maps)) {
      const fs::path name = entry.path().filename();
      if (entry.is_symlink() || !entry.is_directory() || name == raced_folder) continue;
      fs::create_directory(copied_maps / name);
      copy_regular_files(entry.path(), copied_maps / name,
                         [](const std::string& file) { return file == game::kPreviewPicture; });
    }
  }
  const fs::path& dir() const { return folder_.folder(); }

 private:
  TempFolder folder_;
};

struct Row {
  int clock = 0, laps = 0, next = 0;
  float best = 0;
  std::string best_text;
};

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
  const Scratch scratch(game_dir, raced);
  replay::Options options;
  options.game_dir = scratch.dir();
  options.script = script;
  options.trace = scratch.dir() / "trace.csv";
  if (!line.empty()) options.line = fs::absolute(line);
  replay::run(options);
  const std::vector<Row> rows = read_trace(options.trace);

  ProvenLap lap;
  if (rows.empty() || rows.back().best <= 0) return lap;
  lap.best = rows.back().best;
  lap.best_in_trace = rows.back().best_text;
  // The lap that set the best time ends on the row where Beste_Zeit first takes its value.
  std::size_t end = 0;
  while (rows[end].best != lap.best) ++end;
  std::size_t start = end;
  while (start > 0 && rows[start - 1].laps == rows[end].laps - 1) --start;
  const std::size_t lap_start = start;  // the row whose crossing began it
  lap.frames = int(end - lap_start);
  int at = rows[lap_start].clock, part = 0;
  for (std::size_t i = lap_start + 1; i <= end && part < 3; ++i) {
    const bool left_square = rows[i].next != rows[i - 1].next || i == end;
    if (!left_square) continue;
    lap.split_ms[part++] = rows[i].clock - at;
    at = rows[i].clock;
  }
  return lap;
}

}  // namespace par
