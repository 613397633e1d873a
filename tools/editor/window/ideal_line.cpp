/*
 * Runs the flying-lap search for the editor's ideal line on a worker thread. start fills the
 * search's own game folder with the game's data and the document built as a track, then launches
 * search through std::async. take hands over the IdealLine once the future is ready. The progress
 * callback reads the shared stop_ flag and throws to abandon the search, and every failure comes
 * back as a line with no points and its problem text.
 */
#include "editor/window/ideal_line.h"

#include "common/regular_files.h"
#include "editor/window/test_drive.h"
#include "game/state/track_format.h"
#include "par/flying_lap.h"
#include "par/shortest_lap.h"
#include "par/track_run.h"
#include "platform/files.h"
#include "platform/game_folder.h"
#include "platform/utf8_path.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Thrown from the progress callback to unwind the search; the worker in start turns it into a
// cancelled line.
struct Stopped {};

Point on_picture(float x, float y) { return game::to_picture(Point{double(x), double(y)}); }

// The message follows which NoWay fields are set: a positive from names both squares, a positive
// to alone means no way from the start, and {0, 0} means routes lead round yet the search gave up.
std::string no_lap_reason(const par::NoWay& no_way) {
  const std::string to = " zu Feld " + std::to_string(no_way.to);
  if (no_way.from > 0)
    return "Von Feld " + std::to_string(no_way.from) + " führt kein Weg" + to + ", ohne Reifenstapel zu berühren";
  if (no_way.to > 0) return "Vom Start führt kein Weg" + to + ", ohne Reifenstapel zu berühren";
  return "Die Suche gab auf, obwohl ein Weg ohne Reifenstapel herumführt";
}

IdealLine search(const par::TrackRun& track, const fs::path& track_dir, const std::atomic<bool>& stop) {
  // Throwing is the only way the stop flag can end the search before it returns.
  const auto check_stop = [&stop](int, int) {
    if (stop) throw Stopped{};
  };
  const par::FlyingLap lap = par::search_flying_lap(track, par::lap_guide(track), par::SearchSettings{}, check_stop);
  IdealLine line;
  if (!lap.found()) {
    line.problem = "Keine Runde gefunden: " + no_lap_reason(lap.no_way);
    return line;
  }
  // counted_from 0 means no flying lap was found, so the points are the first lap from the
  // standing start.
  line.from_standing_start = lap.counted_from == 0;
  const std::vector<par::Car> cars = par::counted_lap(track, lap);
  for (const par::Car& car : cars) line.points.push_back(on_picture(car.player_x, car.player_y));
  line.frames = int(cars.size());
  // Stretches are counted in frames of the counted lap, which are also the indices of points, so
  // they carry over unchanged.
  for (const par::OffRoad& stretch : par::likely_short_cuts(track_dir, track, cars))
    line.off_road.push_back({std::size_t(stretch.first_frame), std::size_t(stretch.frames)});
  return line;
}

}  // namespace

IdealLineSearch::IdealLineSearch(fs::path folder) : folder_(std::move(folder)) {}

// Setting stop_ before waiting makes a running search throw at its next progress call; the folder
// is removed only once the worker no longer uses it.
IdealLineSearch::~IdealLineSearch() {
  stop_ = true;
  if (running_.valid()) running_.wait();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void IdealLineSearch::start(const TrackDocument& document) {
  // While a future is held, even a finished one not yet taken, a second start does nothing.
  if (searching()) return;
  fs::remove_all(folder_);
  fs::create_directories(folder_ / game::kMapsFolder);
  fs::create_directory(folder_ / game::kDataFolder);
  copy_regular_files(platform::GameFolder::current().path(game::kDataFolder), folder_ / game::kDataFolder,
                     [](const std::string&) { return true; });
  const fs::path track_dir = folder_ / game::kMapsFolder / "ideallinie";
  build_as_it_stands(document, track_dir);
  platform::replace_file(platform::utf8_string(folder_ / game::kMapsFolder / game::kCatalogueName),
                         "1\r\n39\r\nideallinie\r\nIdeallinie\r\n");
  const par::TrackRun track = par::start_track(track_dir);
  stop_ = false;
  // track and track_dir are captured by value, but stop_ is read through this, so the object must
  // outlive the worker; the destructor waits for it.
  running_ = std::async(std::launch::async, [this, track, track_dir] {
    try {
      return search(track, track_dir, stop_);
    } catch (const Stopped&) {
      return IdealLine{{}, {}, 0, "abgebrochen"};
    } catch (const std::exception& error) {
      return IdealLine{{}, {}, 0, error.what()};
    }
  });
}

std::optional<IdealLine> IdealLineSearch::take() {
  // A zero wait polls without blocking; get leaves the future invalid, so searching turns false
  // and start may run again.
  if (!running_.valid() || running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
  return running_.get();
}

}  // namespace editor
