#pragma once
// A built track folder read back as the game reads it: data.txt's places (world points)
// and the track picture joined from its tiles. `kurvenjagd-track picture` draws from
// these, and the editor opens a track folder through them.
#include <array>
#include <string>
#include <vector>

#include "pictures/pictures.h"

namespace trackkit {

struct TrackFacts {
  int columns = 0, rows = 0;  // tiles
  double start_x = 0, start_y = 0, heading = 0;
  std::array<std::array<int, 2>, 3> squares{};
  std::vector<std::array<int, 2>> barriers;
  float best = 0;  // seconds; 0: none
};

// Throws platform::FileError naming data.txt and its line.
TrackFacts read_facts(const std::string& data_path);

// The tiles of the folder joined, `columns` × `rows` of them. Throws platform::FileError
// naming a tile that cannot be used.
pictures::Pixels joined_tiles(const std::string& track_dir, int columns, int rows);

}  // namespace trackkit
