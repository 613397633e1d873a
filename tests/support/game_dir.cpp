/*
 * Builds a complete game folder for tests. Fonts are copied from assets, the car, background and
 * arrows are solid-colour pictures, and each track gets a folder with tiles, a collision picture,
 * an optional preview and data.txt. maps/maps.txt lists all the tracks. The GameDir constructor
 * makes all of this, then enters the folder; the destructor returns to the previous working
 * directory. A track with copy_from is copied whole instead of generated. read and write take
 * paths relative to the root.
 */
#include "support/game_dir.h"

#include "game/state/track_format.h"
#include "pictures/pictures.h"

using namespace game;

namespace test_support {

namespace fs = std::filesystem;

namespace {

// Every line, the last included, ends in CRLF.
std::string with_crlf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

fs::path bundled_track(const std::string& folder) { return fs::path(KURVENJAGD_BINARY_DIR) / "maps" / folder; }

void write_solid_picture(const std::string& path, int width, int height, int r, int g, int b, int a) {
  pictures::Pixels pixels(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* px = pixels.at(x, y);
      px[0] = std::uint8_t(r);
      px[1] = std::uint8_t(g);
      px[2] = std::uint8_t(b);
      px[3] = std::uint8_t(a);
    }
  // A .png path keeps alpha; any other path is written as a JPEG at quality 90.
  if (path.ends_with(".png")) {
    pixels.has_alpha = true;
    pictures::write_png(path, pixels);
  } else {
    pictures::write_jpeg(path, pixels, 90);
  }
}

// The data holds width, height, start x and y, heading 270, three square corners, a barrier count
// of 1, one barrier and an empty last line. For example, 800 x 600 gives a start at picture (100,
// 300), squares at (25, 225), (325, 20) and (625, 225), and the barrier at (400, 540), each
// shifted by the world offsets.
std::vector<std::string> GameDir::default_data(int width, int height) {
  // Square 1 at the picture's left middle.
  const int mid_y = height / 2;
  auto x = [](int picture_x) { return std::to_string(game::kWorldOffsetX + picture_x); };
  auto y = [](int picture_y) { return std::to_string(game::kWorldOffsetY + picture_y); };
  return {std::to_string(width), std::to_string(height), x(100), y(mid_y),       "270",         x(25),
          y(mid_y - 75),         x(width / 2 - 75),      y(20),  x(width - 175), y(mid_y - 75), "1",
          x(width / 2),          y(height - 60),         ""};
}

GameDir::GameDir(const std::vector<TrackSpec>& tracks, int unlocked) {
  const fs::path assets = fs::path(KURVENJAGD_SOURCE_DIR) / "assets" / "fonts";
  fs::create_directories(root() / "data");
  fs::copy_file(assets / "KurvenjagdSegment-Regular.ttf", root() / "data" / "Digir___.ttf");
  fs::copy_file(assets / "KurvenjagdRund-Medium.ttf", root() / "data" / "Adventure Subtitles.ttf");
  write_solid_picture((root() / "data" / "car.png").string(), 17, 33, 220, 30, 30);
  write_solid_picture((root() / "data" / "bg.jpg").string(), 1024, 768, 60, 90, 60);
  write_solid_picture((root() / "data" / "arrowr.png").string(), 30, 50, 240, 240, 240);
  write_solid_picture((root() / "data" / "arrowl.png").string(), 30, 50, 240, 240, 240);

  // The catalogue stores the unlocked count plus kUnlockOffset.
  std::vector<std::string> catalogue{std::to_string(tracks.size()), std::to_string(unlocked + game::kUnlockOffset)};
  for (const TrackSpec& track : tracks) {
    catalogue.push_back(track.folder);
    catalogue.push_back(track.name);
    const fs::path folder = root() / "maps" / track.folder;
    fs::create_directories(folder);
    // A copied track keeps its own data.txt; nothing below is generated for it.
    if (!track.copy_from.empty()) {
      fs::copy(track.copy_from, folder, fs::copy_options::recursive);
      continue;
    }
    if (track.with_preview) write_solid_picture((folder / "map_mini.jpg").string(), 300, 300, 70, 120, 70);
    constexpr int kTile = game::kTileSize;
    write_solid_picture((folder / "default.jpg").string(), kTile, kTile, 40, 110, 40);
    write_solid_picture((folder / "collision.png").string(), 24, 24, 50, 50, 50);
    // Integer division leaves any part of the width or height beyond the last whole tile without a
    // tile.
    for (int column = 0; column < track.width / kTile; ++column)
      for (int row = 0; row < track.height / kTile; ++row) {
        char name[32];
        std::snprintf(name, sizeof name, "map2-%02d-%02d.jpg", column, row);
        // Neighbouring tiles alternate between blue 100 and 110, a checkerboard.
        write_solid_picture((folder / name).string(), kTile, kTile, 100, 100, 100 + 10 * ((column + row) % 2));
      }
    write("maps/" + track.folder + "/data.txt",
          with_crlf(track.data_lines.empty() ? default_data(track.width, track.height) : track.data_lines));
  }
  write("maps/maps.txt", with_crlf(catalogue));
  // The old directory is saved only after every file is written by root-based paths, then the root
  // becomes current.
  previous_directory_ = fs::current_path();
  fs::current_path(root());
}

GameDir::~GameDir() {
  // The error_code overload keeps the destructor from throwing if the old directory is gone.
  std::error_code ignored;
  fs::current_path(previous_directory_, ignored);
}

std::string GameDir::read(const std::string& relative) const { return read_bytes(root() / relative); }

void GameDir::write(const std::string& relative, const std::string& bytes) const {
  // Missing parent folders are created first, so nested paths such as maps/x/data.txt can be
  // written.
  fs::create_directories((root() / relative).parent_path());
  write_bytes(root() / relative, bytes);
}

}  // namespace test_support
