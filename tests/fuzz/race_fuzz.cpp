// A few race frames on a track whose data.txt comes from the input: the first bytes are
// the keys held in each frame (one bit per key), the rest is data.txt.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzz_game.h"
#include "game/race/play_game.h"
#include "game/race/track_loader.h"
#include "platform/file_error.h"
#include "platform/keys.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::key;
  static constexpr int kKeys[] = {kLeft, kUp, kRight, kDown, kR};
  FuzzedDataProvider input(data, size);
  const std::string keys = input.ConsumeRandomLengthString(120);
  const fuzz::InGameFolder in_game_folder;
  fuzz::write("maps/f/data.txt", input.ConsumeRemainingBytesAsString());
  fuzz::HeadlessGame game;
  Game& g = game.g;
  try {
    read_track_data(g, u"f");
    fill_tile_grid(g, u"f");
    load_barrier_picture(g, u"f");
  } catch (const platform::FileError&) {
    return 0;
  }
  g.Neustart = 1;
  for (const char held : keys) {
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      if ((held >> k) & 1)
        game.p.press_key(kKeys[k]);
      else
        game.p.release_key(kKeys[k]);
    }
    race_frame_work(g);
    game.p.flip();
  }
  return 0;
}
