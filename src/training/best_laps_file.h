#pragma once
// maps/<track>/training-best.keys: the key script of the best training lap on the track,
// headed by comment lines with the five best training laps and their days.
//   # Training: 11.020 13.12.2026
// The first is the lap whose keys follow.
#include <cstddef>
#include <string>
#include <vector>

namespace training {

constexpr std::size_t kBestLapsKept = 5;

struct BestLap {
  int ms = 0;        // as the HUD shows it
  std::string date;  // "13.12.2026"
};

struct BestLaps {
  std::vector<BestLap> laps;  // fastest first, at most kBestLapsKept
  std::string script;         // the first one's keys; empty: none
};

// The file's text for `laps` and the script of the first.
std::string best_laps_text(const BestLaps& laps);
// Reads what best_laps_text wrote; lines that are no lap of the list are the script's.
BestLaps parse_best_laps(const std::string& text);

// Takes a lap into the list, in time order, keeping the five best; a lap that becomes the
// first brings its script. Returns false when it did not make the list.
bool add_lap(BestLaps& laps, const BestLap& lap, const std::string& script);

// The file of the track in maps/<folder>; nothing when there is none. Throws
// platform::FileError for a file that cannot be read.
BestLaps read_best_laps(const std::string& track_folder);
// Written safely as the best time is: a new file renamed over the old, never through a
// link, never outside maps/. Throws platform::FileError (WriteError).
void write_best_laps(const std::string& track_folder, const BestLaps& laps);

// Today's date as the list shows it.
std::string today();

}  // namespace training
