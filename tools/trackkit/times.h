#pragma once
// `times`: every track of a maps folder with its best lap, as the menu and the HUD show them.
#include <string>
#include <vector>

namespace trackkit {

struct TrackTime {
  std::string name;  // UTF-8
  bool locked = false;
  std::string best;     // cut to three decimals like the HUD, "–" for none
  std::string problem;  // why data.txt or author.keys could not be read; empty when both could
  std::string par;      // the author lap's time, empty without author.keys
  std::string medal;    // what the best lap earns against the par, "–" for none
};

// Throws platform::FileError when maps.txt cannot be read.
std::vector<TrackTime> track_times(const std::string& maps_dir);

// In German, as the players' papers name things: a header line, then one line per track
// with its name, "offen" or "Schloss", its best lap, and for a track with an author lap
// that lap's time and the medal the best lap earns; in columns.
std::string times_table(const std::vector<TrackTime>& times);

}  // namespace trackkit
