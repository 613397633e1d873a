/*
 * Reads the description beside a picture once into an undo history and keeps its other lines as
 * they were read. description() lays what is placed now over those kept lines. save() writes that
 * text, has the kit build and list the track when a folder is known, and marks the history saved
 * only after all of that has worked.
 */
#include "editor/track_document.h"

#include <filesystem>
#include <stdexcept>

#include "editor/findings.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "trackkit/build_and_add.h"
#include "trackkit/description_text.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

// Turns a description's layout into what the editor places: the start from its three fields, the
// squares copied into a vector, and the barriers as they are.
Placed placed_from(const trackkit::Description& description) {
  const track_folder::TrackLayout& layout = description.layout;
  Placed placed;
  placed.start = Start{layout.start_x, layout.start_y, layout.start_heading};
  placed.squares.assign(layout.squares.begin(), layout.squares.end());
  placed.barriers = layout.barriers;
  return placed;
}

// An empty path or a file not yet there gives an empty description, so a new track starts with no
// kept lines.
trackkit::Description read_if_there(const std::string& path) {
  if (path.empty() || !platform::file_exists(path)) return {};
  return trackkit::read_description(path);
}

}  // namespace

std::string description_beside(const std::string& picture) {
  return utf8_string(utf8_path(picture).replace_extension(".txt"));
}

std::string track_folder_in(const TrackFiles& files) {
  // A given built folder wins; without one and without a maps folder the result is empty and
  // nothing is built. Example: maps_dir "/maps" and description "/pics/ring.txt" give
  // "/maps/ring".
  if (!files.built_dir.empty() || files.maps_dir.empty()) return files.built_dir;
  return utf8_string(utf8_path(files.maps_dir) / utf8_path(files.description).stem());
}

// The initialisation order matters: files_ is moved in first and then read, and kept_ is declared
// and so read before history_, which is built from it.
TrackDocument::TrackDocument(TrackFiles files, int picture_width, int picture_height, int barrier_width,
                             int barrier_height, RoadMask road)
    : files_(std::move(files)),
      picture_width_(picture_width),
      picture_height_(picture_height),
      barrier_width_(barrier_width),
      barrier_height_(barrier_height),
      road_(std::move(road)),
      kept_(read_if_there(files_.description)),
      history_(platform::file_exists(files_.description) ? placed_from(kept_) : Placed{}),
      updates_built_track_(files_.update) {}

trackkit::Description TrackDocument::description() const {
  const std::string missing = missing_text(placed());
  // This refusal comes before anything is used, so a missing start is never dereferenced below.
  if (!missing.empty()) throw std::runtime_error(missing);
  trackkit::Description description = kept_;
  const Placed& placed = this->placed();
  description.layout.start_x = placed.start->x;
  description.layout.start_y = placed.start->y;
  description.layout.start_heading = placed.start->heading;
  std::copy(placed.squares.begin(), placed.squares.end(), description.layout.squares.begin());
  description.layout.barriers = placed.barriers;
  return description;
}

std::optional<trackkit::BuildReport> TrackDocument::save() {
  const std::string text =
      trackkit::description_text(description(), utf8_string(utf8_path(files_.description).parent_path()));
  platform::replace_file(files_.description, text);
  std::optional<trackkit::BuildReport> report;
  const std::string built_dir = track_folder_in(files_);
  if (!built_dir.empty()) {
    // The first save of a new track lists it; a track of that folder already listed is
    // refused then, so the editor never builds over a track it was not given.
    try {
      report = trackkit::build_and_add(
          {files_.picture, files_.description, built_dir, files_.maps_dir, files_.name, updates_built_track_});
    } catch (const std::exception& error) {
      throw BuildRefused(error.what());
    }
    // From here on every save updates the track just built instead of listing it again.
    updates_built_track_ = true;
  }
  // This is reached only when the write and any build succeeded; a throw above leaves the history
  // unsaved.
  history_.mark_saved();
  return report;
}

}  // namespace editor
