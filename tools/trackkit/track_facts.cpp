/*
 * Reads data.txt into TrackFacts and joins a track's tiles into one picture. read_facts yields the
 * columns and rows that joined_tiles then needs, so it is called first. Each number is read from a
 * line with the game's own text rules, and a line past the end reads as empty.
 */
#include "trackkit/track_facts.h"

#include <algorithm>

#include "game/race/cipher.h"
#include "game/state/picture_sizes.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "track_folder/track_folder.h"
#include "trackkit/text_lines.h"

using namespace game;

namespace trackkit {

TrackFacts read_facts(const std::string& data_path) {
  const std::vector<std::u16string> lines = read_lines(data_path);
  const auto whole = [&](int line) { return text_to_int(line_at(lines, line)); };
  const auto decimal = [&](int line) { return double(text_to_float(line_at(lines, line))); };
  TrackFacts facts;
  // Integer division drops any part of a tile left over.
  facts.columns = whole(1) / kTileSize;
  facts.rows = whole(2) / kTileSize;
  // Rejects a size under one tile, or one larger than the game's largest track side, before
  // anything is read from the tiles.
  if (facts.columns < 1 || facts.rows < 1 || whole(1) > game::kLargestTrackSide || whole(2) > game::kLargestTrackSide)
    throw platform::FileError(data_path, "lines 1 and 2: a track picture of " + std::to_string(whole(1)) + " x " +
                                             std::to_string(whole(2)) + " pixels cannot be drawn");
  facts.start_x = decimal(3);
  facts.start_y = decimal(4);
  facts.heading = decimal(5);
  for (int k = 0; k < 3; ++k) facts.squares[std::size_t(k)] = {whole(6 + 2 * k), whole(7 + 2 * k)};
  const int barriers = barrier_count(lines, data_path);
  // The barriers follow the count line as x, y pairs.
  for (int n = 0; n < barriers; ++n)
    facts.barriers.push_back({whole(game::kBarrierCountLine + 1 + 2 * n), whole(game::kBarrierCountLine + 2 + 2 * n)});
  // The best-time line moves with the number of barriers, so it is read only after they are
  // counted.
  facts.best = read_best_time(line_at(lines, game::best_time_line_number(barriers)));
  return facts;
}

pictures::Pixels joined_tiles(const std::string& track_dir, int columns, int rows) {
  // Holds 4 bytes per pixel, since each row below copies kTileSize * 4 bytes.
  pictures::Pixels joined(columns * kTileSize, rows * kTileSize);
  for (int column = 0; column < columns; ++column)
    for (int row = 0; row < rows; ++row) {
      const std::string path = track_dir + "/" + track_folder::tile_file_name(column, row);
      const pictures::Pixels tile = pictures::decode_picture(path, game::kLargestTileSide);
      // Every tile must be exactly one tile size square; otherwise the error names that tile.
      if (tile.width != kTileSize || tile.height != kTileSize)
        throw platform::FileError(path, "the tile is not " + track_folder::kTileSizeText + " pixels");
      for (int y = 0; y < kTileSize; ++y)
        std::copy_n(tile.at(0, y), kTileSize * 4, joined.at(column * kTileSize, row * kTileSize + y));
    }
  return joined;
}

}  // namespace trackkit
