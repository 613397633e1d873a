#pragma once
// A track folder's data.txt as values: what the race, the kit and the editor know of a
// track before any picture is loaded. game/race/track_file.h reads and writes it.
#include <array>
#include <string>
#include <vector>

#include "game/state/track_format.h"

namespace game {

struct Track {
  int width = 0, height = 0;        // the track picture, in pixels
  Point start;                      // the car's centre, world pixels
  float start_heading = 0;          // degrees: 0 drives down the screen, 90 left
  std::array<Corner, 3> squares{};  // the checkpoints (world), in lap order, start/finish first
  std::vector<Corner> stacks;       // the tyre stacks' top-left corners (world), in the file's order
  std::u16string best_time_line;    // enciphered, one byte a unit as stored; empty: no best time yet

  // The tile grid holds the picture's whole tiles; a part tile is never loaded.
  int columns() const { return width / kTileSize; }
  int rows() const { return height / kTileSize; }

  bool operator==(const Track&) const = default;
};

}  // namespace game
