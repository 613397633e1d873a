#include "editor/opened_folder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "common/folder_path.h"
#include "game/race/track_file.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "trackkit/catalogue_file.h"
#include "trackkit/description.h"
#include "trackkit/description_text.h"
#include "trackkit/joined_tiles.h"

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

// A corner in wide numbers, so moving it to the picture never overflows.
struct WideCorner {
  long long x = 0, y = 0;
};

// A world corner of data.txt as a picture pixel, refused with its line where that
// overflows.
game::Corner picture_corner(const game::Corner& world, const std::string& data_path, int line) {
  const WideCorner picture = game::to_picture(WideCorner{world.x, world.y});
  const auto refuse = [&](int number, int value) {
    throw FileError(data_path,
                    "line " + std::to_string(number) + ": " + std::to_string(value) + " lies off any picture");
  };
  if (picture.x < std::numeric_limits<int>::min()) refuse(line, world.x);
  if (picture.y < std::numeric_limits<int>::min()) refuse(line + 1, world.y);
  return {int(picture.x), int(picture.y)};
}

struct WidePoint {
  double x = 0, y = 0;
};

game::Point start_pixel(const game::Point& world, const std::string& data_path) {
  const auto refuse_unless_finite = [&](float value, int line) {
    if (!std::isfinite(value))
      throw FileError(data_path, "line " + std::to_string(line) + ": the start lies off any picture");
  };
  refuse_unless_finite(world.x, game::kStartLine);
  refuse_unless_finite(world.y, game::kStartLine + 1);
  const WidePoint picture = game::to_picture(WidePoint{world.x, world.y});
  return {float(picture.x), float(picture.y)};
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

trackkit::Description description_of(const game::Track& track, const std::string& track_dir,
                                     const std::string& data_path) {
  trackkit::Description description;
  track_folder::TrackLayout& layout = description.layout;
  const game::Point start = start_pixel(track.start, data_path);
  layout.start_x = start.x;
  layout.start_y = start.y;
  layout.start_heading = driven_heading(track.start_heading, data_path);
  for (std::size_t k = 0; k < track.squares.size(); ++k)
    layout.squares[k] = picture_corner(track.squares[k], data_path, game::kFirstSquareLine + 2 * int(k));
  for (std::size_t n = 0; n < track.stacks.size(); ++n)
    layout.barriers.push_back(picture_corner(track.stacks[n], data_path, game::kBarrierCountLine + 1 + 2 * int(n)));
  description.filler_picture = track_dir + "/" + game::kFillerPicture;
  description.barrier_picture = track_dir + "/" + game::kBarrierPicture;
  return description;
}

// The description beside the folder, read back as the editor reads it next.
void write_description(const TrackFiles& files, const std::string& text, const std::string& data_path) {
  platform::replace_file(files.description, text);
  try {
    trackkit::read_description(files.description);
  } catch (const FileError& error) {
    take_back_description(files);
    throw FileError(data_path, "places what the editor cannot show: " + error.problem());
  }
}

}  // namespace

OpenedTrack open_track_folder(const std::string& track_dir) {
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

  const std::string data_path = game::data_file_path(files.built_dir);
  const game::Track track = game::read_track(files.built_dir);
  const trackkit::Description description = description_of(track, files.built_dir, data_path);
  pictures::Pixels picture = trackkit::joined_tiles(files.built_dir, track);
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
  write_description(files, trackkit::description_text(description, maps_dir), data_path);
  return {files, std::move(picture)};
}

void write_joined_picture(const TrackFiles& files, const pictures::Pixels& picture) {
  try {
    // The name was free when the folder was opened; the write comes a second or more later.
    std::error_code error;
    if (fs::exists(fs::symlink_status(platform::utf8_path(files.picture), error)))
      throw FileError(files.picture, "came there after the track folder was opened; it is left as it is");
    pictures::write_png_quickly(files.picture, picture);
  } catch (...) {
    take_back_description(files);
    throw;
  }
}

void take_back_description(const TrackFiles& files) {
  std::error_code ignored;
  fs::remove(platform::utf8_path(files.description), ignored);
}

}  // namespace editor
