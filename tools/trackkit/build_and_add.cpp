#include "trackkit/build_and_add.h"

#include <optional>
#include <sstream>

#include "platform/utf8_path.h"
#include "trackkit/add_track.h"
#include "trackkit/build.h"
#include "trackkit/kept_best_lap.h"
#include "trackkit/latin1_names.h"

namespace trackkit {
namespace {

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

void say_if_locked(const Addition& addition, const BuildRequest& request, std::ostream& out) {
  if (addition.position <= addition.unlocked) return;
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
  const std::optional<OldTrack> old = updated_dir.empty() ? std::nullopt : read_old_track(updated_dir);

  BuildReport report;
  report.warnings = build_track(request.picture, request.description, request.out_dir, request.replace);
  std::ostringstream news;
  news << "built " << request.out_dir << "\n";
  if (addition) add_track(*addition);
  const BestLap best_lap = old ? carry_best_lap(*old, updated_dir) : BestLap::None;
  if (addition) {
    say_where_listed(*addition, request, news);
    news << best_lap_news(best_lap) << "\n";
    say_if_locked(*addition, request, news);
  } else if (best_lap != BestLap::None) {
    news << request.out_dir << best_lap_news(best_lap) << "\n";
  }
  report.news = news.str();
  return report;
}

}  // namespace trackkit
