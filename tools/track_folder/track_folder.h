#pragma once
// Turns one big track picture into the folder the game loads: 200 × 200 tiles, the
// filler, the barrier picture, the menu preview and data.txt. Both the track generator
// and the picture-to-track tool go through here, so every track is cut the same way.
#include <array>
#include <string>
#include <vector>

#include "game/race/track_loader.h"
#include "game/state/track.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"

namespace track_folder {

// A track picture the game holds once it is cut into whole tiles.
constexpr int kLargestPicture = game::kLargestTrackSide / game::kTileSize * game::kTileSize;
// The tile size as messages name it: "200 x 200".
inline const std::string kTileSizeText = std::to_string(game::kTileSize) + " x " + std::to_string(game::kTileSize);
constexpr int kPreviewSize = 300;

// Where things stand on the track, in picture pixels (data.txt gets world points).
struct TrackLayout {
  float start_x = 0;  // car centre
  float start_y = 0;
  float start_heading = 0;              // degrees: 0 drives down, 90 left, 180 up, 270 right
  std::array<game::Corner, 3> squares;  // checkpoints in driving order, start/finish first
  std::vector<game::Corner> barriers;   // tyre barriers
};

using game::tile_file_name;  // the game's own tile names

// The track for a picture of `width` × `height` pixels: the places as world points, the
// size rounded up to whole tiles, no best time yet.
game::Track placed_track(const TrackLayout& layout, int width, int height);

// Writes the whole track folder `dir` (created if missing). `filler` must be 200 × 200;
// it also pads the last partial tile column and row. With keep_existing_data an
// existing data.txt (it holds the player's best time) is left alone. Throws
// platform::FileError for pictures the game cannot hold and for failed writes.
void write_track_folder(const std::string& dir, const pictures::Pixels& circuit, const pictures::Pixels& filler,
                        const pictures::Pixels& barrier, const TrackLayout& layout, bool keep_existing_data);

}  // namespace track_folder
