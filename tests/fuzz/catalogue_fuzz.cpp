// maps/maps.txt as the game and the track kit read it: never a crash, never a folder
// outside maps/.
#include "fuzz/fuzz_game.h"
#include "game/race/folder_name.h"
#include "game/shell/catalogue.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "trackkit/catalogue_file.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InGameFolder in_game_folder;
  fuzz::write("maps/maps.txt", data, size);
  fuzz::HeadlessGame game;
  Game& g = game.g;
  try {
    read_catalogue(g);
    for (int n = 1; n <= g.MapAnzahl; ++n) {
      const std::u16string& folder = g.MapOrdnerName[std::size_t(n)];
      // A preview is only ever loaded from a folder inside maps/.
      if (g.MapVorschau[std::size_t(n)] && !folder_name_problem(low_bytes(folder)).empty()) __builtin_trap();
    }
  } catch (const platform::FileError&) {
  }
  try {
    trackkit::read_catalogue_file("maps");
    trackkit::catalogue_with_track("maps", "neu", "Neu");
  } catch (const platform::FileError&) {
  }
  return 0;
}
