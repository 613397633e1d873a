#include "editor/opened_folder.h"

#include <algorithm>
#include <filesystem>

#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "trackkit/catalogue_file.h"
#include "trackkit/description_text.h"
#include "trackkit/track_facts.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

void refuse_if_there(const std::string& path) {
  if (platform::file_exists(path))
    throw platform::FileError(path, "is there already; open it with the picture instead of the track folder");
}

trackkit::Description description_of(const trackkit::TrackFacts& facts, const std::string& track_dir) {
  trackkit::Description description;
  track_folder::TrackLayout& layout = description.layout;
  layout.start_x = float(facts.start_x - game::kWorldOffsetX);
  layout.start_y = float(facts.start_y - game::kWorldOffsetY);
  layout.start_heading = float(facts.heading);
  for (std::size_t k = 0; k < 3; ++k)
    layout.squares[k] = {facts.squares[k][0] - game::kWorldOffsetX, facts.squares[k][1] - game::kWorldOffsetY};
  for (const auto& barrier : facts.barriers)
    layout.barriers.push_back({barrier[0] - game::kWorldOffsetX, barrier[1] - game::kWorldOffsetY});
  description.filler_picture = track_dir + "/default.jpg";
  description.barrier_picture = track_dir + "/collision.png";
  return description;
}

}  // namespace

TrackFiles open_track_folder(const std::string& track_dir) {
  fs::path folder = fs::absolute(track_dir).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();  // "maps/kurs/"
  TrackFiles files;
  files.built_dir = folder.string();
  files.update = true;
  files.picture = folder.string() + ".png";
  files.description = folder.string() + ".txt";
  refuse_if_there(files.picture);
  refuse_if_there(files.description);

  const trackkit::TrackFacts facts = trackkit::read_facts(files.built_dir + "/data.txt");
  const trackkit::Description description = description_of(facts, files.built_dir);
  const pictures::Pixels picture = trackkit::joined_tiles(files.built_dir, facts.columns, facts.rows);
  pictures::write_png(files.picture, picture);
  platform::replace_file(files.description, trackkit::description_text(description, folder.parent_path().string()));

  const std::string maps_dir = folder.parent_path().string();
  if (platform::file_exists(trackkit::catalogue_path(maps_dir))) {
    const trackkit::CatalogueFile catalogue = trackkit::read_catalogue_file(maps_dir);
    const auto listed =
        std::find_if(catalogue.tracks.begin(), catalogue.tracks.end(),
                     [&](const trackkit::ListedTrack& track) { return track.folder == folder.filename(); });
    if (listed != catalogue.tracks.end()) {
      files.maps_dir = maps_dir;
      files.name = listed->name;
    }
  }
  return files;
}

}  // namespace editor
