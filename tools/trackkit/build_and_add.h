#pragma once
// `build` as a whole: the track folder from a picture and its description, and with a
// maps folder given, the track listed in its maps.txt (or, with `replace`, the listed
// track of that folder updated in place, keeping its best lap when the lap is the same).
// The command line and the editor both build through here.
#include <string>
#include <vector>

namespace trackkit {

struct BuildRequest {
  std::string picture, description, out_dir;
  std::string maps_dir;  // empty: not added to a menu
  std::string name;      // the menu's name, ISO 8859-1
  bool replace = false;
};

struct BuildReport {
  std::vector<std::string> warnings;  // "file:line: what"
  std::string news;                   // what was built and where it is listed, one sentence a line
};

// Throws platform::FileError (or a filesystem error) naming what failed; nothing is
// listed in maps.txt unless the folder was built.
BuildReport build_and_add(const BuildRequest& request);

}  // namespace trackkit
