// The save-back rewrites data.txt: reloading it must give every value the load gave.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_game.h"
#include "game/race/save_back.h"
#include "game/race/track_loader.h"
#include "platform/file_error.h"

using namespace game;

namespace {

struct Loaded {
  int width, height;
  float x, y, heading;
  std::array<Corner, 3> area;
  std::vector<Corner> barriers;
  float best;

  explicit Loaded(const Game& g)
      : width(g.mapwidth),
        height(g.mapheight),
        x(g.player_x),
        y(g.player_y),
        heading(g.Winkel),
        area(g.Area),
        barriers(g.ReifenKoordinate),
        best(g.Beste_Zeit) {}
};

// Positions compare by their bits: NaN must stay NaN. (A best time is never NaN.)
bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InGameFolder in_game_folder;
  fuzz::write("maps/f/data.txt", data, size);
  fuzz::HeadlessGame game;
  Game& g = game.g;
  try {
    read_track_data(g, u"f");
  } catch (const platform::FileError&) {
    return 0;
  }
  const Loaded before(g);
  save_best_time(g, u"f");  // a file that loads also saves: an error here is a finding
  read_track_data(g, u"f");
  const Loaded after(g);
  if (before.width != after.width || before.height != after.height || !same(before.x, after.x) ||
      !same(before.y, after.y) || !same(before.heading, after.heading) || before.area != after.area ||
      before.barriers != after.barriers || before.best != after.best)
    __builtin_trap();
  return 0;
}
