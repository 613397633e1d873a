#include "editor/window/ideal_line.h"

#include "common/regular_files.h"
#include "editor/window/test_drive.h"
#include "game/state/track_format.h"
#include "par/off_road.h"
#include "par/search.h"
#include "par/shortest_lap.h"
#include "par/track_run.h"
#include "platform/files.h"
#include "platform/utf8_path.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

struct Stopped {};

Point on_picture(float x, float y) { return {double(x) - game::kWorldOffsetX, double(y) - game::kWorldOffsetY}; }

// The flying lap, searched as `kurvenjagd-track par` does: the first lap from the start,
// then once more round from its end.
IdealLine search(const par::TrackRun& track, const fs::path& track_dir, const std::atomic<bool>& stop) {
  const auto check_stop = [&stop](int) {
    if (stop) throw Stopped{};
  };
  par::SearchSettings settings;
  const par::Guide guide = par::lap_guide(track);
  const par::Car start = track.after_first_frame;
  const std::vector<par::Keys> first = par::search_lap(track, guide, start, start.Runde + 1, settings, check_stop);
  IdealLine line;
  if (first.empty()) {
    line.problem = "Keine Runde gefunden: Fahren die Felder 1, 2, 3 in Fahrtrichtung?";
    return line;
  }
  const par::Car flying = par::drive(track, start, first).back();
  const std::vector<par::Keys> second = par::search_lap(track, guide, flying, flying.Runde + 1, settings, check_stop);
  // Where no flying lap is found, as par does, the lap from the standing start stands.
  line.from_standing_start = second.empty();
  const std::vector<par::Car> cars =
      second.empty() ? par::drive(track, start, first) : par::drive(track, flying, second);
  for (const par::Car& car : cars) line.points.push_back(on_picture(car.player_x, car.player_y));
  line.frames = int(cars.size());
  // A second and a half on grass (some 700 pixels) is a likely short cut.
  for (const par::OffRoad& stretch : par::off_road(track_dir, track, cars, 90))
    line.off_road.push_back({std::size_t(stretch.first_frame), std::size_t(stretch.frames)});
  return line;
}

}  // namespace

IdealLineSearch::IdealLineSearch(fs::path folder) : folder_(std::move(folder)) {}

IdealLineSearch::~IdealLineSearch() {
  stop_ = true;
  if (running_.valid()) running_.wait();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void IdealLineSearch::start(const TrackDocument& document) {
  if (searching()) return;
  fs::remove_all(folder_);
  fs::create_directories(folder_ / "maps");
  fs::create_directory(folder_ / "data");
  copy_regular_files("data", folder_ / "data", [](const std::string&) { return true; });
  const fs::path track_dir = folder_ / "maps" / "ideallinie";
  build_as_it_stands(document, track_dir);
  platform::replace_file(platform::utf8_string(folder_ / "maps" / "maps.txt"),
                         "1\r\n39\r\nideallinie\r\nIdeallinie\r\n");
  const par::TrackRun track = par::start_track(track_dir);
  stop_ = false;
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
  if (!running_.valid() || running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
  return running_.get();
}

}  // namespace editor
