/*
 * Ties building and listing together and turns the outcome into a report. build_and_add plans the
 * addition first, so a maps.txt that cannot take the track fails before anything is built. It
 * reads the old track for its best lap, builds, then adds the track and carries the best lap over.
 * The helpers only derive the menu place and the messages from the Addition and the request.
 */
#include "trackkit/build_and_add.h"

#include <optional>
#include <sstream>

#include "platform/utf8_path.h"
#include "trackkit/add_track.h"
#include "trackkit/build.h"
#include "trackkit/latin1_names.h"

namespace trackkit {
namespace {

// Returns text that continues a sentence, starting with a semicolon; None gives an empty string.
std::string best_lap_news(BestLap best_lap) {
  switch (best_lap) {
    case BestLap::Kept:
      return "; its best lap was kept (the start and the squares did not move)";
    case BestLap::Cleared:
      return "; its best lap was cleared: the start or a square moved, so it is another lap";
    case BestLap::None:
      break;
  }
  return "";
}

MenuPlace menu_place(const Addition& addition, const BuildRequest& request) {
  MenuPlace place;
  place.position = addition.position;
  place.added = !addition.updated;
  place.name = addition.updated ? addition.updated->name : request.name;
  // A new track is opened by its new maps.txt; an updated one is open only if its place is within
  // the unlocked count, so place 5 with 4 unlocked stays locked.
  place.open = place.added || addition.position <= addition.unlocked;
  place.opened_too = addition.opened_too;
  return place;
}

std::string track_list(const std::vector<int>& positions) {
  std::string text = positions.size() == 1 ? "track " : "tracks ";
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Joins places as "track 3" or "tracks 3, 4 and 6": the last one gets "and", the others
    // commas.
    if (i > 0) text += i + 1 == positions.size() ? " and " : ", ";
    text += std::to_string(positions[i]);
  }
  return text;
}

void say_where_listed(const Addition& addition, const BuildRequest& request, std::ostream& out) {
  if (addition.updated) {
    out << "updated \"" << utf8_from_latin1(addition.updated->name) << "\" in " << request.maps_dir;
    if (addition.updated->name != request.name)
      out << " (its name stays; to rename it, edit line " << addition.updated->folder_line + 1 << " of maps.txt)";
  } else {
    out << "added to " << request.maps_dir << " as \"" << utf8_from_latin1(request.name) << "\", track "
        << addition.position << " of the menu";
  }
}

// A new track is opened in the menu; an updated one keeps its lock, which unlock lifts.
void say_how_open(const Addition& addition, const BuildRequest& request, std::ostream& out) {
  // Tracks already open need no word, whether new or updated.
  if (addition.position <= addition.unlocked) return;
  if (!addition.updated) {
    out << "Line 2 of maps.txt now opens the first " << addition.position << " tracks, so it shows no lock";
    if (!addition.opened_too.empty()) out << "; this opened " << track_list(addition.opened_too) << " as well";
    out << ".\n";
    return;
  }
  out << "It shows a lock in the menu (only the first " << addition.unlocked
      << " tracks are open); it can be raced all the same, and\n"
      << "  kurvenjagd-track unlock " << request.maps_dir << " " << addition.position << "\n"
      << "opens it.\n";
}

}  // namespace

BuildReport build_and_add(const BuildRequest& request) {
  std::optional<Addition> addition;
  if (!request.maps_dir.empty())
    addition = plan_addition(request.out_dir, request.maps_dir, request.name, request.replace);
  // The folder whose best lap may carry over: the listed track being updated, or the
  // folder built over.
  std::string updated_dir;
  if (addition && addition->updated)
    updated_dir = platform::utf8_string(addition->target);
  else if (request.replace)
    updated_dir = request.out_dir;
  // The old track is read before build_track and add_track rewrite the folder, while its old
  // contents are still there.
  const std::optional<game::Track> old = updated_dir.empty() ? std::nullopt : read_old_track(updated_dir);

  BuildReport report;
  report.warnings = build_track(request.picture, request.description, request.out_dir, request.replace);
  std::ostringstream news;
  news << "built " << request.out_dir << "\n";
  // Reached only when build_track has returned, so a failed build lists nothing in maps.txt.
  if (addition) add_track(*addition);
  // carry_best_lap runs after add_track, against the folder as it now stands in place.
  report.best_lap = old ? carry_best_lap(*old, updated_dir) : BestLap::None;
  if (addition) {
    report.listed = menu_place(*addition, request);
    say_where_listed(*addition, request, news);
    news << best_lap_news(report.best_lap) << "\n";
    say_how_open(*addition, request, news);
  } else if (report.best_lap != BestLap::None) {
    news << request.out_dir << best_lap_news(report.best_lap) << "\n";
  }
  report.news = news.str();
  return report;
}

}  // namespace trackkit
