/*
 * Builds a scratch game folder once per fuzzer process and gives each input a headless game in it.
 * The folder holds a font, a car picture and a track "f" of tiny solid pictures. InGameFolder
 * creates the folder through a function-local static on its first construction and makes it the
 * working directory for one input. shared_platform opens its single window on first use.
 * HeadlessGame loads data/car.png by a relative path, so it needs a live InGameFolder.
 */
#include "fuzz/fuzz_game.h"

#include <filesystem>

#include "game/state/picture_sizes.h"
#include "pictures/pictures.h"
#include "support/temp_folder.h"

using namespace game;

namespace fuzz {
namespace {

namespace fs = std::filesystem;

void solid(const std::string& path, int width, int height, bool png) {
  pictures::Pixels pixels(width, height);
  // Every fourth byte is alpha, set to 255; the colour bytes run from 90 to 96 by i % 7.
  for (std::size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = std::uint8_t(i % 4 == 3 ? 255 : 90 + i % 7);
  pixels.has_alpha = png;
  if (png)
    pictures::write_png(path, pixels);
  else
    pictures::write_jpeg(path, pixels, 80);
}

fs::path make_game_folder(const fs::path& root) {
  const fs::path fonts = fs::path(KURVENJAGD_SOURCE_DIR) / "assets" / "fonts";
  fs::create_directories(root / "data");
  fs::create_directories(root / "maps" / "f");
  fs::copy_file(fonts / "Quicksand-Medium.ttf", root / "data" / "Adventure Subtitles.ttf",
                fs::copy_options::overwrite_existing);
  solid((root / "data/car.png").string(), 9, 17, true);
  // Tiles for a track up to 1000 x 1000 pixels.
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) {
      char name[32];
      // Five columns by five rows give names map2-00-00 through map2-04-04.
      std::snprintf(name, sizeof name, "map2-%02d-%02d.jpg", column, row);
      solid((root / "maps/f" / name).string(), 8, 8, false);
    }
  solid((root / "maps/f/default.jpg").string(), 8, 8, false);
  solid((root / "maps/f/map_mini.jpg").string(), 8, 8, false);
  solid((root / "maps/f/collision.png").string(), 6, 6, true);
  return root;
}

// Removed when the fuzzer exits.
struct GameFolder {
  // temp is declared before root, so it is built first and root's initialiser can already use
  // temp.folder().
  test_support::TempFolder temp{"kurvenjagd-fuzz"};
  fs::path root = make_game_folder(temp.folder());
};

}  // namespace

InGameFolder::InGameFolder() : previous_(fs::current_path()) {
  // Being static, the folder is built on the first InGameFolder only and removed when the process
  // exits.
  static const GameFolder folder;
  fs::current_path(folder.root);
}

InGameFolder::~InGameFolder() { fs::current_path(previous_); }

void write(const std::string& relative, std::string_view bytes) { test_support::write_bytes(relative, bytes); }

platform::HeadlessPlatform& shared_platform() {
  static platform::HeadlessPlatform platform(false);
  // The comma expression calls open_window exactly once, during the static's one-time
  // initialisation.
  static const bool opened = (platform.open_window(), true);
  (void)opened;
  return platform;
}

HeadlessGame::HeadlessGame() : p(shared_platform()) {
  g.Auto = p.load_image("data/car.png", kLargestRotatedSide);
  g.Auto->move_handle_to_centre();
  // Every tile slot starts empty, so a fresh game has no tiles until a track load fills them.
  for (auto& column : g.Map) column.fill(nullptr);
}

}  // namespace fuzz
