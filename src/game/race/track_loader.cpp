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
  return maps_file(folder);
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

// A corner takes two lines, x first.
Corner read_corner(platform::ReadStream& Lesen) {
  const int x = text_to_int(Lesen.read_line());
  return {x, text_to_int(Lesen.read_line())};
}

}  // namespace

void read_data_file(const std::string& path, RaceState& r, RaceTrack& track) {
  platform::ReadStream Lesen = platform::ReadStream::open(path);
  track.mapwidth = text_to_int(Lesen.read_line());
  track.mapheight = text_to_int(Lesen.read_line());
  check_side(path, 1, "width", track.mapwidth);
  check_side(path, 2, "height", track.mapheight);
  r.player_x = text_to_float(Lesen.read_line());
  r.player_y = text_to_float(Lesen.read_line());
  r.Winkel = text_to_float(Lesen.read_line());
  for (Corner& square : track.Area) square = read_corner(Lesen);
  const int ReifenAnzahl = text_to_int(Lesen.read_line());
  if (ReifenAnzahl < 0 || ReifenAnzahl > game::kMostBarriers)
    throw platform::FileError(path, "line " + std::to_string(game::kBarrierCountLine) + ": " +
                                        std::to_string(ReifenAnzahl) + " barriers, the file holds 0 ... " +
                                        std::to_string(game::kMostBarriers));
  track.ReifenKoordinate.resize(std::size_t(ReifenAnzahl));
  for (Corner& barrier : track.ReifenKoordinate) barrier = read_corner(Lesen);
  r.Beste_Zeit = read_best_time(Lesen.read_line());
}

void read_track_data(Game& g, const std::u16string& mapname) {
  read_data_file(track_path(mapname) + "/data.txt", g, g);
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
