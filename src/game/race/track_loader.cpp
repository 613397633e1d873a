#include "game/race/track_loader.h"

#include "game/race/cipher.h"
#include "game/race/folder_name.h"
#include "game/state/picture_sizes.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace game {

std::string track_path(const std::u16string& mapname) {
  const std::string folder = low_bytes(mapname);
  const std::string problem = folder_name_problem(folder);
  if (!problem.empty()) throw platform::FileError(kCatalogueFile, problem);
  return "maps/" + folder;
}

std::string tile_file_name(int column, int row) {
  return "map2-" + low_bytes(ZahlZweistellig(column)) + "-" + low_bytes(ZahlZweistellig(row)) + ".jpg";
}

namespace {

void check_side(const std::string& path, int line, const char* what, int value) {
  if (value < 0 || value > game::kLargestTrackSide)
    throw platform::FileError(path, "line " + std::to_string(line) + ": " + what + " " + std::to_string(value) +
                                        " is outside 0 ... " + std::to_string(game::kLargestTrackSide));
}

}  // namespace

void read_track_data(Game& g, const std::u16string& mapname) {
  const std::string path = track_path(mapname) + "/data.txt";
  platform::ReadStream Lesen = platform::ReadStream::open(path);
  g.mapwidth = text_to_int(Lesen.read_line());
  g.mapheight = text_to_int(Lesen.read_line());
  check_side(path, 1, "width", g.mapwidth);
  check_side(path, 2, "height", g.mapheight);
  g.player_x = text_to_float(Lesen.read_line());
  g.player_y = text_to_float(Lesen.read_line());
  g.Winkel = text_to_float(Lesen.read_line());
  for (int& corner : g.Area) corner = text_to_int(Lesen.read_line());
  g.ReifenAnzahl = text_to_int(Lesen.read_line());
  if (g.ReifenAnzahl < 0 || g.ReifenAnzahl > game::kMostBarriers)
    throw platform::FileError(path, "line " + std::to_string(game::kBarrierCountLine) + ": " +
                                        std::to_string(g.ReifenAnzahl) + " barriers, the file holds 0 ... " +
                                        std::to_string(game::kMostBarriers));
  g.ReifenKoordinate.assign(std::size_t(2 * g.ReifenAnzahl + 1), 0);
  const int count = 2 * g.ReifenAnzahl;
  for (int i = 1; i <= count; ++i) g.ReifenKoordinate[std::size_t(i)] = text_to_int(Lesen.read_line());
  g.Beste_Zeit = read_best_time(Lesen.read_line());
}

void fill_tile_grid(Game& g, const std::u16string& mapname) {
  const std::string folder = track_path(mapname);
  using game::kFillerCellsAfter, game::kFillerCellsBefore;
  const int W = g.mapwidth / game::kTileSize, H = g.mapheight / game::kTileSize;
  const int last_column = W + kFillerCellsBefore + kFillerCellsAfter - 1;
  const int last_row = H + kFillerCellsBefore + kFillerCellsAfter - 1;
  // The filler first, then the tiles in the order the cells below take them. Every
  // filler cell shows the same picture: it is decoded once.
  std::vector<pictures::PictureRequest> paths{{folder + "/default.jpg", kLargestTileSide}};
  for (int column = 0; column < W; ++column)
    for (int row = 0; row < H; ++row) paths.push_back({folder + "/" + tile_file_name(column, row), kLargestTileSide});
  platform::ImageBatch pictures = g.p.load_images(std::move(paths));
  const platform::ImagePtr filler = pictures.next();
  for (int i = 0; i <= last_column; ++i)
    for (int j = 0; j <= last_row; ++j) {
      auto& cell = g.Map[std::size_t(i)][std::size_t(j)];
      if (i >= kFillerCellsBefore && i < W + kFillerCellsBefore && j >= kFillerCellsBefore &&
          j < H + kFillerCellsBefore)
        cell = pictures.next();
      else
        cell = filler;
    }
}

void load_barrier_picture(Game& g, const std::u16string& mapname) {
  g.ReifenGrafik = g.p.load_image(track_path(mapname) + "/collision.png", kLargestBarrierSide);
  g.Reifenbreite = g.ReifenGrafik->width;
  g.Reifenhoehe = g.ReifenGrafik->height;
}

}  // namespace game
