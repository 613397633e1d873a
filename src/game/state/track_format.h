#pragma once
// The stored track files and the world they make, as the game reads them: the catalogue
// maps/maps.txt, each track's data.txt and its tile grid. The game, its tools and its
// tests all take these names and numbers from here.
#include <string>
#include <string_view>

namespace game {

// ---- Names ----
// The game's own pictures and fonts lie in data/, the tracks and their catalogue in maps/
// (both in the game's folder, see platform/game_folder.h).
inline constexpr const char* kDataFolder = "data";
inline constexpr const char* kMapsFolder = "maps";
// A file's name in the game's folder: "data/" + name, "maps/" + name.
inline std::string data_file(std::string_view name) { return std::string(kDataFolder) + "/" + std::string(name); }
inline std::string maps_file(std::string_view name) { return std::string(kMapsFolder) + "/" + std::string(name); }
inline constexpr const char* kCatalogueName = "maps.txt";  // in kMapsFolder
inline constexpr const char* kCatalogueFile = "maps/maps.txt";
// In each track's folder:
inline constexpr const char* kDataFile = "data.txt";
inline constexpr const char* kFillerPicture = "default.jpg";
inline constexpr const char* kBarrierPicture = "collision.png";
inline constexpr const char* kPreviewPicture = "map_mini.jpg";
inline constexpr const char* kAuthorLapFile = "author.keys";           // the author's lap, for the kit's par
inline constexpr const char* kTrainingLapFile = "training-best.keys";  // kurvenjagd-training's best lap
// The tiles are "map2-XX-YY.jpg": picture column XX and row YY, at least two digits each.
inline constexpr const char* kTilePrefix = "map2-";
inline constexpr const char* kTileSuffix = ".jpg";

// ---- The world ----
constexpr int kTileSize = 200;    // tiles and the filler picture are square
constexpr int kSquareSize = 150;  // the three checkpoint squares
// The tile grid, [column][row]: the track's tiles start after kFillerCellsBefore filler
// cells, and kFillerCellsAfter more fill the view past its far edge.
constexpr int kGridSize = 50;
constexpr int kFillerCellsBefore = 4;
constexpr int kFillerCellsAfter = 21;
// Track picture sides the grid can hold: at most 25 whole tiles.
constexpr int kLargestTrackSide = (kGridSize - kFillerCellsBefore - kFillerCellsAfter + 1) * kTileSize - 1;
// Pixel (px, py) of the track picture lies at world point (px + 288, py + 416): the
// filler cells before it less half a screen, since the car at the camera is drawn at the
// screen's centre.
constexpr int kWorldOffsetX = 288;
constexpr int kWorldOffsetY = 416;

// A box's top-left corner, in world or picture pixels as its holder says.
struct Corner {
  int x = 0, y = 0;
  bool operator==(const Corner&) const = default;
};

// The car's centre, in world or picture pixels.
struct Point {
  float x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Picture pixels to world points and back, for any point type with x and y (a Corner, a
// Point, or a tool's wider or finer one).
template <class P>
constexpr P to_world(const P& picture) {
  return {picture.x + kWorldOffsetX, picture.y + kWorldOffsetY};
}
template <class P>
constexpr P to_picture(const P& world) {
  return {world.x - kWorldOffsetX, world.y - kWorldOffsetY};
}

// ---- maps/maps.txt ----
// Line 1: the number of tracks; line 2: the number of unlocked tracks plus kUnlockOffset;
// then folder and display name of each track.
constexpr int kUnlockOffset = 38;

// ---- data.txt ----
// Width, height, the car's start x, y and heading, the three squares' corners, the
// barrier count R, R corners, the enciphered best time. A corner takes two lines, x first.
constexpr int kWidthLine = 1;
constexpr int kHeightLine = 2;
constexpr int kStartLine = 3;  // x, then y and the heading
constexpr int kHeadingLine = 5;
constexpr int kFirstSquareLine = 6;
constexpr int kBarrierCountLine = 12;
constexpr int best_time_line_number(int barriers) { return kBarrierCountLine + 1 + 2 * barriers; }
// The best-time rewrite holds this many lines, so no more barriers than fit before it.
constexpr int kMostDataLines = 1999;
constexpr int kMostBarriers = (kMostDataLines - kBarrierCountLine - 1) / 2;
// The best time is stored enciphered with this password (see game/race/cipher.h).
constexpr char16_t kBestTimePassword[] = u"plank";

}  // namespace game
