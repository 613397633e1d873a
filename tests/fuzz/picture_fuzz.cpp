// A PNG or JPEG as the game meets it: decoded within the car's limit, then drawn rotated
// on a surface that really rasterises.
#include "fuzz/fuzz_game.h"
#include "game/state/picture_sizes.h"
#include "platform/file_error.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InGameFolder in_game_folder;
  fuzz::write("picture", data, size);
  static platform::HeadlessPlatform p(true);
  try {
    const platform::ImagePtr picture = p.load_image("picture", kLargestRotatedSide);
    picture->move_handle_to_centre();
    p.set_rotation(33);
    p.draw_image(*picture, 500, 400);
    p.set_rotation(0);
  } catch (const platform::FileError&) {
  }
  return 0;
}
