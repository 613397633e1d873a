#include "trackkit/check.h"

#include <filesystem>
#include <system_error>

#include "game/race/folder_name.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/key_script.h"
#include "platform/utf8_path.h"
#include "trackkit/catalogue_file.h"
#include "trackkit/medals.h"
#include "trackkit/number_text.h"
#include "trackkit/text_lines.h"

using namespace game;

namespace trackkit {
namespace {

// What the game would silently read otherwise: a lock count that is no number, tracks
// listed past the announced count, two tracks under one name.
void check_catalogue_lines(const CatalogueFile& catalogue, std::vector<Problem>& problems) {
  const std::vector<std::u16string> lines = read_lines(catalogue.path);
  const std::string unlock_line = low_bytes(line_at(lines, 2));
  if (!is_whole_number(unlock_line))
    problems.push_back({catalogue.path, 2,
                        "\"" + unlock_line + "\" is not a whole number; the game reads 0 and locks every track", true});
  // In 64 bits: line 1 may read as any int.
  for (long long line = 3 + 2 * static_cast<long long>(catalogue.announced); line <= catalogue.line_count; ++line)
    if (catalogue.announced >= 1 && !line_at(lines, int(line)).empty()) {
      problems.push_back({catalogue.path, int(line),
                          "line 1 announces " + std::to_string(catalogue.announced) +
                              " tracks, but the list goes on here; the menu shows only the first " +
                              std::to_string(catalogue.announced),
                          true});
      break;
    }
  for (std::size_t n = 0; n < catalogue.tracks.size(); ++n)
    for (std::size_t before = 0; before < n; ++before)
      if (catalogue.tracks[n].name == catalogue.tracks[before].name) {
        problems.push_back({catalogue.path, catalogue.tracks[n].folder_line + 1,
                            "track " + std::to_string(n + 1) + " has the same name as track " +
                                std::to_string(before + 1) + " (line " +
                                std::to_string(catalogue.tracks[before].folder_line + 1) +
                                "); the menu cannot tell them apart",
                            true});
        break;
      }
}

// An author lap whose first line does not give its time (a player's own recorded lap
// copied in) would leave the track without an author time in times, with no word why.
void check_author_lap(const std::string& track_dir, std::vector<Problem>& problems) {
  const std::string path = track_dir + "/" + game::kAuthorLapFile;
  std::error_code ignored;
  if (!std::filesystem::exists(platform::utf8_path(path), ignored)) return;
  try {
    if (!recorded_par(track_dir))
      problems.push_back({path, 1,
                          std::string("does not begin with \"") + kParComment +
                              " \" and the lap's time, as kurvenjagd-track par --keys writes it; the track has no "
                              "author time",
                          true});
  } catch (const platform::FileError& error) {
    problems.push_back({error.path(), 0, error.problem() + "; the track has no author time", true});
  }
}

// The training program keeps its best lap beside the track as a key script; one the replay
// runner cannot read would be a best lap that can no longer be watched.
void check_training_lap(const std::string& track_dir, std::vector<Problem>& problems) {
  const std::string path = track_dir + "/" + game::kTrainingLapFile;
  std::error_code ignored;
  if (!std::filesystem::exists(platform::utf8_path(path), ignored)) return;
  try {
    platform::parse_key_script(platform::read_file(path, platform::kLargestTextFile));
  } catch (const platform::FileError& error) {
    problems.push_back({error.path(), 0, error.problem() + "; the best training lap cannot be replayed", true});
  } catch (const platform::ScriptError& error) {
    problems.push_back({path, error.line(), error.problem() + "; the best training lap cannot be replayed", true});
  }
}

}  // namespace

std::string problem_text(const Problem& problem) {
  // Starts from a std::string: GCC 12 warns falsely (-Wrestrict) about a literal plus a
  // temporary string.
  return problem.file + (problem.line > 0 ? std::string(":") + std::to_string(problem.line) : "") + ": " +
         (problem.warning ? "warning: " : "") + problem.what;
}

std::vector<Problem> check_maps(const std::string& maps_dir) {
  CatalogueFile catalogue;
  try {
    catalogue = read_catalogue_file(maps_dir);
  } catch (const platform::FileError& error) {
    return {{error.path(), 0, error.problem()}};
  }
  std::vector<Problem> problems;
  if (catalogue.announced < 1)
    problems.push_back(
        {catalogue.path, 1, std::to_string(catalogue.announced) + " tracks; the game needs at least one"});
  const long long needed = 2 + 2 * static_cast<long long>(catalogue.announced);
  if (catalogue.announced >= 1 && catalogue.line_count < needed)
    problems.push_back({catalogue.path, catalogue.line_count + 1,
                        "line 1 announces " + std::to_string(catalogue.announced) + " tracks, which take " +
                            std::to_string(needed) + " lines, but the file ends after line " +
                            std::to_string(catalogue.line_count)});
  check_catalogue_lines(catalogue, problems);
  for (const ListedTrack& track : catalogue.tracks) {
    if (const std::string problem = folder_name_problem(track.folder); !problem.empty()) {
      problems.push_back({catalogue.path, track.folder_line, problem});
      continue;
    }
    const std::vector<Problem> found = check_track(maps_dir + "/" + track.folder);
    problems.insert(problems.end(), found.begin(), found.end());
    check_author_lap(maps_dir + "/" + track.folder, problems);
    check_training_lap(maps_dir + "/" + track.folder, problems);
  }
  return problems;
}

}  // namespace trackkit
