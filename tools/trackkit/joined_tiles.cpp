/*
 * Rebuilds a track picture from a built folder's tile files. It queues one decode request per tile
 * in a PictureBatch, then takes the results back in the same nested column-then-row order, so each
 * decoded tile is the one at that grid position. Each tile's rows are copied into one RGBA picture
 * of columns × kTileSize by rows × kTileSize pixels.
 */
#include "trackkit/joined_tiles.h"

#include <algorithm>
#include <vector>

#include "game/race/track_file.h"
#include "game/state/picture_sizes.h"
#include "game/state/track_format.h"
#include "pictures/picture_batch.h"
#include "platform/file_error.h"
#include "track_folder/track_folder.h"

namespace trackkit {

using game::kTileSize;

pictures::Pixels joined_tiles(const std::string& track_dir, const game::Track& track) {
  // A picture narrower or lower than one tile gives zero columns or rows, which leaves nothing to
  // join.
  if (track.columns() < 1 || track.rows() < 1)
    throw platform::FileError(game::data_file_path(track_dir),
                              "lines 1 and 2: a track picture of " + std::to_string(track.width) + " x " +
                                  std::to_string(track.height) + " pixels holds no whole tile");
  // Every tile has a file of its own; they decode on all cores, as the race loads them.
  std::vector<pictures::PictureRequest> tiles;
  // The copy loop below walks this same order, taking each result as the next one, so both loops
  // must nest alike.
  for (int column = 0; column < track.columns(); ++column)
    for (int row = 0; row < track.rows(); ++row)
      tiles.push_back({track_dir + "/" + track_folder::tile_file_name(column, row), game::kLargestTileSide});
  pictures::PictureBatch decoding(std::move(tiles));
  pictures::Pixels joined(track.columns() * kTileSize, track.rows() * kTileSize);
  for (int column = 0; column < track.columns(); ++column)
    for (int row = 0; row < track.rows(); ++row) {
      const std::string path = decoding.next_path();
      const pictures::DecodedPicture tile = decoding.take_next();
      // A tile of any other size would not fill its cell, so it is refused under its own path.
      if (tile.width != kTileSize || tile.height != kTileSize)
        throw platform::FileError(path, "the tile is not " + track_folder::kTileSizeText + " pixels");
      // Each tile row is kTileSize × 4 bytes. Tile row y lands in the joined picture's row row ×
      // kTileSize + y, starting at column × kTileSize; the tile at column 2, row 1 starts 2 ×
      // kTileSize pixels in.
      for (int y = 0; y < kTileSize; ++y)
        std::copy_n(tile.rgba.get() + std::size_t(y) * kTileSize * 4, kTileSize * 4,
                    joined.at(column * kTileSize, row * kTileSize + y));
    }
  return joined;
}

}  // namespace trackkit
