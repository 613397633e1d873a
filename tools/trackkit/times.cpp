/*
 * Builds one TrackTime per entry of maps.txt, in the catalogue's order. Each row gets the track's
 * best lap and, where author.keys gives a par, the par and the medal. A platform::FileError from
 * one track is caught and stored in that row's problem, and the rows that follow are still read.
 * times_table then lays all rows out as space-padded columns.
 */
#include "trackkit/times.h"

#include <algorithm>

#include "game/race/cipher.h"
#include "game/race/folder_name.h"
#include "game/race/track_file.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "trackkit/catalogue_file.h"
#include "trackkit/latin1_names.h"
#include "trackkit/medals.h"

using namespace game;

namespace trackkit {
namespace {

// The best time as the loader reads it and the HUD writes it; shown whatever the
// picture size, which the race would refuse.
std::string best_lap(const std::string& track_dir) {
  const float best = read_best_time(track_from_lines(read_track_lines(track_dir)).best_time_line);
  // A time of zero or less means no best lap, shown as a dash.
  return best > 0 ? hud_time(best) : "–";
}

std::size_t characters(const std::string& utf8) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code point counts
  // once, and columns holding "ü" or "–" still line up.
  return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<TrackTime> track_times(const std::string& maps_dir) {
  const CatalogueFile catalogue = read_catalogue_file(maps_dir);
  std::vector<TrackTime> times;
  for (const ListedTrack& track : catalogue.tracks) {
    // The four strings are best, problem, par and medal, all empty to start.
    TrackTime time{utf8_from_latin1(track.name), track.locked, "", "", "", ""};
    try {
      // The folder name is checked before any path is built from it. A rejected name goes to the
      // catch below, naming maps.txt and the line of the folder.
      if (const std::string problem = folder_name_problem(track.folder); !problem.empty())
        throw platform::FileError(catalogue.path, "line " + std::to_string(track.folder_line) + ": " + problem);
      time.best = best_lap(maps_dir + "/" + track.folder);
      if (const std::optional<int> par = recorded_par(maps_dir + "/" + track.folder)) {
        time.par = medal_text(*par);
        const std::optional<int> best = milliseconds(time.best);
        // When the best-lap text yields no milliseconds, the medal is a dash.
        time.medal = best ? medal_earned(medals_for(*par), *best) : "–";
      }
    } catch (const platform::FileError& error) {
      // An empty best means best_lap itself failed, so the row shows "?". If only author.keys
      // failed, the best lap read earlier stays.
      if (time.best.empty()) time.best = "?";  // an unusable author.keys leaves the best lap shown
      time.problem = error.what();
    }
    times.push_back(std::move(time));
  }
  return times;
}

std::string times_table(const std::vector<TrackTime>& times) {
  std::vector<std::vector<std::string>> rows = {{"Strecke", "Menü", "Bestzeit", "Autor", "Medaille"}};
  for (const TrackTime& time : times)
    rows.push_back({time.name, time.locked ? "Schloss" : "offen", time.best, time.par, time.medal});
  // Column widths are in characters, not bytes, and include the header row.
  std::vector<std::size_t> widths(rows.front().size());
  for (const auto& row : rows)
    for (std::size_t column = 0; column < row.size(); ++column)
      widths[column] = std::max(widths[column], characters(row[column]));
  std::string table;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t column = 0; column < row.size(); ++column)
      line += row[column] + std::string(widths[column] - characters(row[column]) + 2, ' ');
    // Trailing spaces are cut, so the last column adds no padding.
    table += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  return table;
}

}  // namespace trackkit
