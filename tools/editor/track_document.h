#pragma once
// The track being made: the picture it is made from, the description written beside it,
// what is placed (with its undo history) and the description's other lines (filler,
// barrier picture), which the editor keeps as they were.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/history.h"
#include "editor/road_mask.h"
#include "trackkit/build_and_add.h"
#include "trackkit/description.h"

namespace editor {

struct TrackFiles {
  std::string picture;
  std::string description;
  std::string maps_dir;   // empty: the track is not added to a menu
  std::string name;       // its name in the menu, ISO 8859-1
  std::string built_dir;  // the track folder saving builds; empty: the maps folder's, by the description's name
  bool update = false;    // the track built there is this one, updated from the first save on
};

// The description beside a picture: the same name ending in .txt.
std::string description_beside(const std::string& picture);

// The folder saving builds the track in: built_dir, or in the maps folder under the
// description's name; empty when the track is not built.
std::string track_folder_in(const TrackFiles& files);

class BuildRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TrackDocument {
 public:
  // With a description, what it places; without one (an empty path or a missing file),
  // an empty track. Throws platform::FileError for a description the kit cannot read.
  // Without the picture's road, fences lie on their lines and no stack is on the road.
  TrackDocument(TrackFiles files, int picture_width, int picture_height, int barrier_width, int barrier_height,
                RoadMask road = {});

  const TrackFiles& files() const { return files_; }
  History& history() { return history_; }
  const History& history() const { return history_; }
  const Placed& placed() const { return history_.now(); }
  int picture_width() const { return picture_width_; }
  int picture_height() const { return picture_height_; }
  int barrier_width() const { return barrier_width_; }
  int barrier_height() const { return barrier_height_; }
  const RoadMask& road() const { return road_; }

  // The kit's description of what is placed. Throws std::runtime_error (German) while
  // the start or a square is missing.
  trackkit::Description description() const;

  // Writes the description; with a maps folder, builds the track there and lists it (an
  // update of the same track after the first save); with a built folder, builds over it.
  // Returns what the kit reported; nothing when only the description was written. Throws
  // BuildRefused when the description was written but the kit did not build the track,
  // any other std::exception when not even the description was; nothing is marked saved
  // then.
  std::optional<trackkit::BuildReport> save();

 private:
  TrackFiles files_;
  int picture_width_, picture_height_, barrier_width_, barrier_height_;
  RoadMask road_;
  trackkit::Description kept_;  // filler and barrier picture lines
  History history_;
  bool updates_built_track_;
};

}  // namespace editor
