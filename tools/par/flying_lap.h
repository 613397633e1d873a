#pragma once
// The author lap as par and the editor's ideal line both search it: two laps from the
// standing start, of which the second, the flying lap, is the one whose time counts;
// where none is found, the lap from a start in square 1 stands. Both judge short cuts on
// that same lap, so the editor's red stretches and par's warnings agree.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "par/off_road.h"
#include "par/search.h"

namespace par {

// Where no route clear of the tyre stacks leads on, when no lap was found: from square
// `from` (0: the start) to square `to`. {0, 0}: routes lead round, yet the search found no
// lap all the same.
struct NoWay {
  int from = 0, to = 0;
};

struct FlyingLap {
  std::vector<Keys> keys;        // from the first race frame on: both laps, or the first alone
  std::size_t counted_from = 0;  // where the counted lap's keys begin (0: no flying lap was found)
  NoWay no_way;                  // why there is none, when none was found
  bool found() const { return !keys.empty(); }
};

// `progress` hears the lap searched (1 or 2) and the frame reached. Where the guide has no
// route round or none from the start, nothing is searched.
FlyingLap search_flying_lap(const TrackRun& track, const Guide& guide, const SearchSettings& settings,
                            const std::function<void(int lap, int frame)>& progress);

// The car after each frame of the counted lap.
std::vector<Car> counted_lap(const TrackRun& track, const FlyingLap& lap);

// The counted lap's stretches on grass of a second and a half or more (some 700 pixels):
// cutting the inside of a bend crosses grass for up to about a second on the bundled
// tracks. Frames are counted from the counted lap's first. Throws platform::FileError for a
// tile that cannot be read.
std::vector<OffRoad> likely_short_cuts(const std::filesystem::path& track_dir, const TrackRun& track,
                                       const std::vector<Car>& counted);

}  // namespace par
