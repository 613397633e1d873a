#pragma once
// The whole track as one picture, for looking instead of reading: the tiles joined, the
// filler ring around them shown faintly, the three checkpoint squares outlined and
// numbered in driving order (square 1 marked as start and finish), the car's start and
// heading as an arrow, every barrier outlined at its real size and, when data.txt holds
// one, the best lap in the top-left corner. `kurvenjagd-track picture` writes it, and
// `kurvenjagd-replay --line` draws the driven line over it.
#include <optional>
#include <string>

#include "trackkit/sheet.h"

namespace trackkit {

constexpr int kPictureLongSide = 1600;  // the default scale fits this on the long side
constexpr int kFillerRing = 200;        // picture pixels of filler shown around the track

struct SheetPoint {
  double x = 0, y = 0;
};

struct TrackPicture {
  Sheet sheet;
  double scale = 1;  // sheet pixels per picture pixel

  // A world point, as data.txt and the race give them, on the sheet.
  SheetPoint on_sheet(double world_x, double world_y) const;
};

// A scale as given on a command line, 0.01 ... 4 (above that a large track would not
// fit in memory); nothing for anything else.
std::optional<double> picture_scale(const std::string& text);

// Reads the track folder as the game would (data.txt, its tiles, the filler and the
// barrier picture). `scale` 0 fits kPictureLongSide. Throws platform::FileError naming
// the file that cannot be used.
TrackPicture draw_track_picture(const std::string& track_dir, double scale = 0);

}  // namespace trackkit
