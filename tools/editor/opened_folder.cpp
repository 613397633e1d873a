#include "editor/opened_folder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "common/folder_path.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "trackkit/catalogue_file.h"
#include "trackkit/description.h"
#include "trackkit/description_text.h"
#include "trackkit/track_facts.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using platform::FileError;

// Anything under the name is refused: a file would be overwritten, and a link (even one
// to nothing), a pipe or a folder would take the write elsewhere or hold it up.
void refuse_if_there(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(platform::utf8_path(path), error);
  if (fs::is_regular_file(status))
    throw FileError(path, "is there already; open it with the picture instead of the track folder");
  if (fs::exists(status))
    throw FileError(path, "is there already as a link, a pipe or a folder; move it away to open the track folder");
}

// A world point of data.txt as a picture pixel, refused with its line where that
// overflows.
int picture_pixel(int world, int offset, const std::string& data_path, int line) {
  const long long pixel = static_cast<long long>(world) - offset;
  if (pixel < std::numeric_limits<int>::min())
    throw FileError(data_path, "line " + std::to_string(line) + ": " + std::to_string(world) + " lies off any picture");
  return int(pixel);
}

float start_pixel(double world, int offset, const std::string& data_path, int line) {
  if (!std::isfinite(world))
    throw FileError(data_path, "line " + std::to_string(line) + ": the start lies off any picture");
  return float(world - offset);
}

// Descriptions hold headings of 0 ... 359.99 degrees. The game turns one past 359 to 0
// and one below 0 to 359 in the race's first frame (Lenkung_und_Gas), so that is the
// heading the car drives with.
float driven_heading(double heading, const std::string& data_path) {
  if (std::isnan(heading)) throw FileError(data_path, "line 5: the start heading is no number");
  if (heading >= 360) return 0;
  if (heading < 0) return 359;
  return float(heading);
}

trackkit::Description description_of(const trackkit::TrackFacts& facts, const std::string& track_dir,
                                     const std::string& data_path) {
  using game::kWorldOffsetX, game::kWorldOffsetY;
  trackkit::Description description;
  track_folder::TrackLayout& layout = description.layout;
  layout.start_x = start_pixel(facts.start_x, kWorldOffsetX, data_path, 3);
  layout.start_y = start_pixel(facts.start_y, kWorldOffsetY, data_path, 4);
  layout.start_heading = driven_heading(facts.heading, data_path);
  for (std::size_t k = 0; k < 3; ++k) {
    const int line = 6 + 2 * int(k);
    layout.squares[k] = {picture_pixel(facts.squares[k][0], kWorldOffsetX, data_path, line),
                         picture_pixel(facts.squares[k][1], kWorldOffsetY, data_path, line + 1)};
  }
  for (std::size_t n = 0; n < facts.barriers.size(); ++n) {
    const int line = game::kBarrierCountLine + 1 + 2 * int(n);
    layout.barriers.push_back({picture_pixel(facts.barriers[n][0], kWorldOffsetX, data_path, line),
                               picture_pixel(facts.barriers[n][1], kWorldOffsetY, data_path, line + 1)});
  }
  description.filler_picture = track_dir + "/default.jpg";
  description.barrier_picture = track_dir + "/collision.png";
  return description;
}

// The description and the joined picture beside the folder, or neither: a failed open
// leaves nothing behind that would refuse the next one.
void write_beside(const TrackFiles& files, const std::string& text, const pictures::Pixels& picture,
                  const std::string& data_path) {
  platform::replace_file(files.description, text);
  const auto take_back = [&] {
    std::error_code ignored;
    fs::remove(platform::utf8_path(files.description), ignored);
  };
  try {
    trackkit::read_description(files.description);  // as the editor reads it next
  } catch (const FileError& error) {
    take_back();
    throw FileError(data_path, "places what the editor cannot show: " + error.problem());
  }
  try {
    pictures::write_png(files.picture, picture);
  } catch (...) {
    take_back();
    throw;
  }
}

}  // namespace

TrackFiles open_track_folder(const std::string& track_dir) {
  const fs::path folder = full_folder_path(platform::utf8_path(track_dir));
  const std::string maps_dir = platform::utf8_string(folder.parent_path());
  TrackFiles files;
  files.built_dir = platform::utf8_string(folder);
  files.update = true;
  files.picture = files.built_dir + ".png";
  files.description = files.built_dir + ".txt";
  // Saving builds over the folder: one that is a link would take the build elsewhere.
  platform::check_inside(files.built_dir, maps_dir);
  refuse_if_there(files.picture);
  refuse_if_there(files.description);

  const std::string data_path = files.built_dir + "/data.txt";
  const trackkit::TrackFacts facts = trackkit::read_facts(data_path);
  const trackkit::Description description = description_of(facts, files.built_dir, data_path);
  const pictures::Pixels picture = trackkit::joined_tiles(files.built_dir, facts.columns, facts.rows);
  if (platform::file_exists(trackkit::catalogue_path(maps_dir))) {
    const trackkit::CatalogueFile catalogue = trackkit::read_catalogue_file(maps_dir);
    const auto listed = std::find_if(
        catalogue.tracks.begin(), catalogue.tracks.end(),
        [&](const trackkit::ListedTrack& track) { return track.folder == platform::utf8_string(folder.filename()); });
    if (listed != catalogue.tracks.end()) {
      files.maps_dir = maps_dir;
      files.name = listed->name;
    }
  }
  write_beside(files, trackkit::description_text(description, maps_dir), picture, data_path);
  return files;
}

}  // namespace editor
