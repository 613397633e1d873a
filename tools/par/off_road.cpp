/*
 * Walks a lap's cars, maps each centre to a picture pixel and asks a lazily filled tile cache
 * whether that pixel is grass. Each run of grass frames at least least_frames long becomes an
 * OffRoad, placed at the picture pixel under the run's middle car.
 */
#include "par/off_road.h"

#include <map>

#include "common/grass_colour.h"
#include "game/race/track_loader.h"
#include "game/state/picture_sizes.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"
#include "platform/utf8_path.h"

namespace par {

namespace {

// Decodes each tile once, when a car first drives over it.
class Tiles {
 public:
  explicit Tiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Needs non-negative x and y, which off_road checks first, so / and % give the tile and the
  // pixel inside it.
  bool grass(int x, int y) {
    const int column = x / game::kTileSize, row = y / game::kTileSize;
    auto found = tiles_.find({column, row});
    // Each tile is decoded on first use and kept for the whole walk; a tile that cannot be read
    // throws from here out of off_road.
    if (found == tiles_.end())
      found = tiles_
                  .emplace(std::pair{column, row},
                           pictures::decode_picture(platform::utf8_string(dir_ / game::tile_file_name(column, row)),
                                                    game::kLargestTileSide))
                  .first;
    const pictures::Pixels& tile = found->second;
    const int tx = x % game::kTileSize, ty = y % game::kTileSize;
    // Pixels beyond the decoded tile's size count as not grass.
    if (tx >= tile.width || ty >= tile.height) return false;
    const std::uint8_t* pixel = tile.at(tx, ty);
    return tools::grass_colour(pixel[0], pixel[1], pixel[2]);
  }

 private:
  std::filesystem::path dir_;
  std::map<std::pair<int, int>, pictures::Pixels> tiles_;
};

}  // namespace

std::vector<OffRoad> off_road(const std::filesystem::path& track_dir, const TrackRun& track,
                              const std::vector<Car>& cars, int least_frames) {
  Tiles tiles(track_dir);
  std::vector<OffRoad> stretches;
  int first = -1;
  // Runs one step past the last car with on_grass false, so a stretch that reaches the end is
  // still closed and measured.
  for (std::size_t i = 0; i <= cars.size(); ++i) {
    bool on_grass = false;
    if (i < cars.size()) {
      const auto [x, y] = game::to_picture(game::Corner{int(cars[i].player_x), int(cars[i].player_y)});
      on_grass = x >= 0 && y >= 0 && x < track.track.mapwidth && y < track.track.mapheight && tiles.grass(x, y);
    }
    if (on_grass && first < 0) first = int(i);
    if (on_grass || first < 0) continue;
    // A run from frame 10 through 109 closes at i 110 with 100 frames, and its middle car is
    // cars[(10 + 110) / 2], cars[60].
    if (int(i) - first >= least_frames) {
      const Car& middle = cars[std::size_t(first + int(i)) / 2];
      const game::Corner at = game::to_picture(game::Corner{int(middle.player_x), int(middle.player_y)});
      stretches.push_back({first, int(i) - first, at.x, at.y});
    }
    first = -1;
  }
  return stretches;
}

}  // namespace par
