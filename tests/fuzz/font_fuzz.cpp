// A font file as the game meets it: rasterised at every size the game uses and used for
// a line; a file FreeType refuses leaves the built-in font in its place.
#include "fuzz/fuzz_game.h"
#include "platform/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InGameFolder in_game_folder;
  fuzz::write("font.ttf", data, size);
  static platform::HeadlessPlatform p(true);
  for (const int pixel_height : {12, 15, 20, 30, 60}) {
    p.set_font(p.load_font("F", "font.ttf", pixel_height));
    p.text(10, 10, u"Beste Zeit: 12.345 \u00e4\u00f6\u00fc\u00df");
  }
  p.set_font(nullptr);
  return 0;
}
