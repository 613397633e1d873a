#pragma once
// `build --add-to`: a finished track folder joins a maps folder and its catalogue, or
// with --replace takes the place of the track of its folder name listed there.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "trackkit/catalogue_file.h"

namespace trackkit {

struct Addition {
  std::filesystem::path source;  // the built track folder
  std::filesystem::path target;  // maps_dir/<its folder name>; may be the same folder
  std::string catalogue_path;
  std::string catalogue;               // the new bytes of maps.txt; empty when updating
  std::optional<ListedTrack> updated;  // the listed track it replaces, kept in its place
  int position = 0;                    // in the menu, from 1
  int unlocked = 0;                    // tracks open in the menu before the addition
  // A new track is opened by raising line 2 of maps.txt, which opens every locked track
  // before it as well: their places in the menu, from 1.
  std::vector<int> opened_too;
};

// Checks, before anything is built or copied, that the track can join: the folder name
// is free in `maps_dir` (or the track is built right there) and maps.txt can take it
// with `name` (ISO 8859-1 bytes); with `replace`, a track of that folder listed in
// maps.txt is updated instead. Throws platform::FileError otherwise, also when the folder
// of that name in `maps_dir` is a link that leads out of it.
Addition plan_addition(const std::string& track_dir, const std::string& maps_dir, const std::string& name,
                       bool replace);

// Copies the track's files (unless the folder is already in place) and writes the new
// maps.txt, in which the new track is open; an updated track's files replace the old
// ones, and maps.txt stays.
void add_track(const Addition& addition);

}  // namespace trackkit
