#pragma once
// A built track folder's tiles joined back into its track picture, as the game lays them
// in its grid. `kurvenjagd-track picture` draws on it, and the editor opens a track folder
// with it.
#include <string>

#include "game/state/track.h"
#include "pictures/pictures.h"

namespace trackkit {

// The tiles of the folder joined, track.columns() × track.rows() of them, each masked as
// the race shows it (pictures::apply_mask_rule). Throws platform::FileError naming
// data.txt for a picture of no whole tile, or a tile that cannot be used.
pictures::Pixels joined_tiles(const std::string& track_dir, const game::Track& track);

}  // namespace trackkit
