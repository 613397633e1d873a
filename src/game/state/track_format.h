#pragma once
// The stored track files and the world they make, as the game reads them: the catalogue
// maps/maps.txt, each track's data.txt and its tile grid. The game, its tools and its
// tests all take these numbers from here.
#include <string>
#include <string_view>

namespace game {

// ---- The game's folder (see platform/game_folder.h) ----
// The game's own pictures and fonts lie in data/, the tracks and their catalogue in maps/.
inline constexpr std::string_view kDataFolder = "data";
inline constexpr std::string_view kMapsFolder = "maps";
// A file's name in the game's folder: "data/" + name, "maps/" + name.
inline std::string data_file(std::string_view name) { return std::string(kDataFolder) + "/" + std::string(name); }
inline std::string maps_file(std::string_view name) { return std::string(kMapsFolder) + "/" + std::string(name); }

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

// ---- maps/maps.txt ----
// Line 1: the number of tracks; line 2: the number of unlocked tracks plus kUnlockOffset;
// then folder and display name of each track.
constexpr int kUnlockOffset = 38;

// ---- data.txt ----
// Width, height, the car's start x, y and heading, the three squares' corners, the
// barrier count R, R corners, the enciphered best time.
constexpr int kBarrierCountLine = 12;
constexpr int best_time_line_number(int barriers) { return kBarrierCountLine + 1 + 2 * barriers; }
// The best-time rewrite holds this many lines, so no more barriers than fit before it.
constexpr int kMostDataLines = 1999;
constexpr int kMostBarriers = (kMostDataLines - kBarrierCountLine - 1) / 2;
// The best time is stored enciphered with this password (see game/race/cipher.h).
constexpr char16_t kBestTimePassword[] = u"plank";

}  // namespace game
