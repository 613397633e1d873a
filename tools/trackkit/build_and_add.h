#pragma once
// `build` as a whole: the track folder from a picture and its description, and with a
// maps folder given, the track listed in its maps.txt (or, with `replace`, the listed
// track of that folder updated in place, keeping its best lap when the lap is the same).
// The command line and the editor both build through here.
#include <optional>
#include <string>
#include <vector>

#include "trackkit/kept_best_lap.h"

namespace trackkit {

struct BuildRequest {
  std::string picture, description, out_dir;
  std::string maps_dir;  // empty: not added to a menu
  std::string name;      // the menu's name, ISO 8859-1
  bool replace = false;
};

// Where the built track stands in the menu.
struct MenuPlace {
  int position = 0;             // from 1
  std::string name;             // as the menu shows it, ISO 8859-1
  bool added = false;           // false: the listed track of its folder was updated
  bool open = false;            // shows no lock
  std::vector<int> opened_too;  // places of the locked tracks that adding it opened
};

struct BuildReport {
  std::vector<std::string> warnings;  // "file:line: what"
  std::optional<MenuPlace> listed;    // nothing: not added to a menu
  BestLap best_lap = BestLap::None;
  std::string news;  // all of the above but the warnings for the command line, one sentence a line
};

// Throws platform::FileError (or a filesystem error) naming what failed; nothing is
// listed in maps.txt unless the folder was built.
BuildReport build_and_add(const BuildRequest& request);

}  // namespace trackkit
