/*
 * Turns a menu folder name into a folder under maps/ and loads that track into the game record:
 * its data, its tile pictures laid out in the Map grid with a filler border, and the barrier
 * picture. Every loader goes through track_path, so a name that folder_name_problem refuses throws
 * before any file of it is opened. read_track_data must run before fill_tile_grid, which sizes the
 * grid from the mapwidth and mapheight it sets.
 */
#include "game/race/track_loader.h"

#include "game/race/folder_name.h"
#include "game/race/track_file.h"
#include "game/state/picture_sizes.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace game {

std::string track_path(const std::u16string& mapname) {
  const std::string folder = low_bytes(mapname);
  const std::string problem = folder_name_problem(folder);
  // The error names the catalogue file, because the bad folder name came from there.
  if (!problem.empty()) throw platform::FileError(kCatalogueFile, problem);
  return maps_file(folder);
}

// For example, column 3 and row 12 give "map2-03-12.jpg".
std::string tile_file_name(int column, int row) {
  return kTilePrefix + low_bytes(ZahlZweistellig(column)) + "-" + low_bytes(ZahlZweistellig(row)) + kTileSuffix;
}

// Game is both a RaceState and a RaceTrack, so g serves as both targets.
void read_track_data(Game& g, const std::u16string& mapname) { take_track(read_track(track_path(mapname)), g, g); }

void fill_tile_grid(Game& g, const std::u16string& mapname) {
  const std::string folder = track_path(mapname);
  using game::kFillerCellsAfter, game::kFillerCellsBefore;
  // Integer division counts only whole tiles; a width of two and a half tiles gives W = 2.
  const int W = g.mapwidth / game::kTileSize, H = g.mapheight / game::kTileSize;
  // The grid also holds the filler columns before and after the tiles; the last index is one less
  // than their total.
  const int last_column = W + kFillerCellsBefore + kFillerCellsAfter - 1;
  const int last_row = H + kFillerCellsBefore + kFillerCellsAfter - 1;
  // The filler first, then the tiles in the order the cells below take them. Every
  // filler cell shows the same picture: it is decoded once.
  std::vector<pictures::PictureRequest> paths{{folder + "/" + kFillerPicture, kLargestTileSide}};
  // Queued with the column outer and the row inner, the same order the cell loop below walks, so
  // each pictures.next() reaches the cell its tile belongs to.
  for (int column = 0; column < W; ++column)
    for (int row = 0; row < H; ++row) paths.push_back({folder + "/" + tile_file_name(column, row), kLargestTileSide});
  platform::ImageBatch pictures = g.p.load_images(std::move(paths));
  // Taken first because it was requested first.
  const platform::ImagePtr filler = pictures.next();
  for (int i = 0; i <= last_column; ++i)
    for (int j = 0; j <= last_row; ++j) {
      auto& cell = g.Map[std::size_t(i)][std::size_t(j)];
      // Cell (i, j) inside the tiled block shows tile (i - kFillerCellsBefore, j -
      // kFillerCellsBefore); every cell outside it shares the one filler picture.
      if (i >= kFillerCellsBefore && i < W + kFillerCellsBefore && j >= kFillerCellsBefore &&
          j < H + kFillerCellsBefore)
        cell = pictures.next();
      else
        cell = filler;
    }
}

void load_barrier_picture(Game& g, const std::u16string& mapname) {
  g.ReifenGrafik = g.p.load_image(track_path(mapname) + "/" + kBarrierPicture, kLargestBarrierSide);
  // The barrier size is taken from the loaded picture, so it always matches whatever picture the
  // folder holds.
  g.Reifenbreite = g.ReifenGrafik->width;
  g.Reifenhoehe = g.ReifenGrafik->height;
}

}  // namespace game
