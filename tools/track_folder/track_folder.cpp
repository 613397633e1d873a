/*
 * Checks the pictures and layout against the game's limits, then writes the track folder. It
 * writes every tile cut from the circuit and padded with the filler, the filler itself, the
 * barrier as a PNG and the preview, with data.txt last. The tile grid and the track size in
 * data.txt both come from whole_tiles, so they agree. Only data.txt can be kept when it already
 * exists.
 */
#include "track_folder/track_folder.h"

#include <filesystem>
#include <system_error>

#include "game/race/track_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "track_folder/game_jpeg.h"
#include "track_folder/preview.h"

namespace track_folder {
namespace {

using game::kMostBarriers, game::kTileSize;

// Rounds up to whole tiles: with 200-pixel tiles, 2400 pixels need 12 tiles and 2401 need 13.
int whole_tiles(int pixels) { return (pixels + kTileSize - 1) / kTileSize; }

// Runs before the folder is made, so a picture that fails these checks leaves nothing written.
void check_pictures(const std::string& dir, const pictures::Pixels& circuit, const pictures::Pixels& filler,
                    const pictures::Pixels& barrier, const TrackLayout& layout) {
  if (circuit.width <= 0 || circuit.height <= 0) throw platform::FileError(dir, "the track picture is empty");
  // kLargestPicture is itself a whole number of tiles, so rounding a picture within it up to whole
  // tiles never passes the game's largest track side.
  if (circuit.width > kLargestPicture || circuit.height > kLargestPicture) {
    throw platform::FileError(dir, "the track picture is " + std::to_string(circuit.width) + " x " +
                                       std::to_string(circuit.height) + " pixels, at most " +
                                       std::to_string(kLargestPicture) + " x " + std::to_string(kLargestPicture) +
                                       " fit the game");
  }
  // The filler must be exactly one tile, because cut_tile reads it at the tile's own x, y.
  if (filler.width != kTileSize || filler.height != kTileSize) {
    throw platform::FileError(dir + "/" + game::kFillerPicture,
                              "the filler picture must be " + kTileSizeText + " pixels");
  }
  if (barrier.width <= 0 || barrier.height <= 0) {
    throw platform::FileError(dir + "/" + game::kBarrierPicture, "the barrier picture is empty");
  }
  if (layout.barriers.size() > std::size_t(kMostBarriers)) {
    throw platform::FileError(game::data_file_path(dir), std::to_string(layout.barriers.size()) +
                                                             " barriers, at most " + std::to_string(kMostBarriers));
  }
}

void make_folder(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(platform::utf8_path(dir), error);
  if (error) throw platform::FileError(dir, "the folder cannot be made: " + error.message());
}

// One 200 × 200 tile; where it reaches past the picture, the filler continues as it
// does in the grid cells beyond, so the seam does not show.
pictures::Pixels cut_tile(const pictures::Pixels& circuit, const pictures::Pixels& filler, int column, int row) {
  pictures::Pixels tile(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    const int py = row * kTileSize + y;
    for (int x = 0; x < kTileSize; ++x) {
      const int px = column * kTileSize + x;
      // Past the right or bottom edge, the filler pixel at the same place in the tile is used. The
      // circuit's alpha is not copied.
      const bool inside = px < circuit.width && py < circuit.height;
      const std::uint8_t* from = inside ? circuit.at(px, py) : filler.at(x, y);
      std::uint8_t* to = tile.at(x, y);
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      to[3] = 255;
    }
  }
  return tile;
}

}  // namespace

game::Track placed_track(const TrackLayout& layout, int width, int height) {
  game::Track track;
  // The size is rounded up to whole tiles; a 2450 × 1800 picture gives a 2600 × 1800 track.
  track.width = whole_tiles(width) * kTileSize;
  track.height = whole_tiles(height) * kTileSize;
  track.start = game::to_world(game::Point{layout.start_x, layout.start_y});
  track.start_heading = layout.start_heading;
  // The start, checkpoints and barriers are converted from picture pixels to world points by
  // game::to_world.
  for (std::size_t k = 0; k < track.squares.size(); ++k) track.squares[k] = game::to_world(layout.squares[k]);
  for (const game::Corner& barrier : layout.barriers) track.stacks.push_back(game::to_world(barrier));
  return track;
}

void write_track_folder(const std::string& dir, const pictures::Pixels& circuit, const pictures::Pixels& filler,
                        const pictures::Pixels& barrier, const TrackLayout& layout, bool keep_existing_data) {
  check_pictures(dir, circuit, filler, barrier, layout);
  make_folder(dir);
  // The grid loops use the same rounding as placed_track, so every tile the track covers gets a
  // file named by tile_file_name.
  for (int column = 0; column < whole_tiles(circuit.width); ++column) {
    for (int row = 0; row < whole_tiles(circuit.height); ++row) {
      write_game_jpeg(dir + "/" + tile_file_name(column, row), cut_tile(circuit, filler, column, row));
    }
  }
  write_game_jpeg(dir + "/" + game::kFillerPicture, filler);
  pictures::Pixels tyre = barrier;
  tyre.has_alpha = true;  // without alpha the game would punch holes where it is black
  pictures::write_png(dir + "/" + game::kBarrierPicture, tyre);
  write_game_jpeg(dir + "/" + game::kPreviewPicture, make_preview(circuit, filler, kPreviewSize));

  const std::string data_path = game::data_file_path(dir);
  // Returning here skips only data.txt; the pictures above are rewritten every time.
  if (keep_existing_data && platform::file_exists(data_path)) return;
  platform::replace_file(data_path, game::track_text(placed_track(layout, circuit.width, circuit.height)));
}

}  // namespace track_folder
