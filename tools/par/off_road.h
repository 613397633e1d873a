#pragma once
// Where a lap leaves the road: the stretches where the track's picture under the car's
// centre is grass green rather than the grey of asphalt, the red and white of kerbs or the
// sand of a run-off. A kit track has no known centre line, so the picture's colours are
// all there is to go by, and a long stretch is only a likely short cut.
#include <filesystem>
#include <vector>

#include "par/track_run.h"

namespace par {

struct OffRoad {
  int first_frame = 0, frames = 0;  // frames counted in `cars`
  int x = 0, y = 0;                 // the picture pixel under the stretch's middle frame
};

// The stretches of at least `least_frames` frames. Throws platform::FileError for a tile
// that cannot be read.
std::vector<OffRoad> off_road(const std::filesystem::path& track_dir, const TrackRun& track,
                              const std::vector<Car>& cars, int least_frames);

}  // namespace par
