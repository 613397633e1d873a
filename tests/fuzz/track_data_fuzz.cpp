// A track folder's data.txt through the whole load: numbers, grid and barrier picture.
#include "fuzz/fuzz_game.h"
#include "game/race/track_loader.h"
#include "platform/file_error.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InGameFolder in_game_folder;
  fuzz::write("maps/f/data.txt", data, size);
  fuzz::HeadlessGame game;
  try {
    read_track_data(game.g, u"f");
    fill_tile_grid(game.g, u"f");
    load_barrier_picture(game.g, u"f");
  } catch (const platform::FileError&) {
  }
  return 0;
}
