#include "trackkit/raced_lap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/folder_path.h"
#include "common/temp_folder.h"
#include "game/shell/startup.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/game_folder.h"
#include "platform/key_script.h"
#include "platform/sdl/headless_platform.h"
#include "platform/termination.h"
#include "platform/utf8_path.h"
#include "trackkit/race_copy.h"

namespace trackkit {
namespace {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

// As the replay runner's default: a script that waits for hours ends here instead.
constexpr long kMostFlips = 1'000'000;

struct TooLong {};

class LimitedPlatform final : public platform::HeadlessPlatform {
 public:
  LimitedPlatform() : HeadlessPlatform(false) {}

 protected:
  void present() override {
    HeadlessPlatform::present();
    if (flips() + 1 >= kMostFlips) throw TooLong{};
  }
};

std::vector<platform::ScriptGroup> read_script(const std::string& script_file) {
  try {
    return platform::parse_key_script(platform::read_file(script_file, platform::kLargestTextFile));
  } catch (const platform::ScriptError& error) {
    throw platform::FileError(script_file, error.what());
  }
}

}  // namespace

RacedLap last_counted_lap(const std::string& track_dir, const std::string& script_file) {
  std::vector<platform::ScriptGroup> script = read_script(script_file);
  const fs::path folder = full_folder_path(utf8_path(track_dir));
  const fs::path game_dir = folder.parent_path().parent_path();
  const std::string raced = utf8_string(folder.filename());
  // Ctrl+C ends the race as it ends a game, so the copy goes before the program does.
  const platform::DeferTermination deferred;
  std::error_code ignored;
  if (!fs::is_directory(game_dir / "data", ignored))
    throw platform::FileError(track_dir, "lies in no game folder's maps/ (with data/ beside it), which the race needs");
  const TempFolder scratch("kurvenjagd-lap");
  try {
    copy_for_a_race(game_dir, folder.filename(), scratch.folder());
  } catch (const fs::filesystem_error& error) {
    throw platform::FileError(track_dir, std::string("its game folder cannot be copied: ") + error.what());
  }

  // The frames since the last crossing of square 1, with their clocks, and the last lap
  // counted so far.
  std::vector<LapPoint> lap;
  RacedLap counted;
  long last_flip = -1;
  int last_round = 0;
  LimitedPlatform p;
  p.set_script(std::move(script));
  game::Game g(p);
  g.race_frame_done = [&](const game::Game& game) {
    if (game::low_bytes(game.MapOrdnerName[std::size_t(game.AktuelleMapauswahl)]) != raced) return;
    const bool new_race = game.p.flips() != last_flip + 1, crossed = game.Runde != last_round;
    last_flip = game.p.flips();
    last_round = game.Runde;
    const LapPoint here{game.player_x, game.player_y, game.p.millisecs()};
    if (new_race || crossed) {
      if (!new_race && game.Runde >= 2 && game.Letzte_Runde > 0) {
        // The lap's clock starts at its crossing, or at the first Up after it when the car
        // stood: from its end back by the time the race counted.
        const int started = here.ms - int(std::lround(double(game.Letzte_Runde) * 1000));
        counted.points = lap;
        counted.points.push_back(here);
        for (LapPoint& point : counted.points) point.ms = std::max(0, point.ms - started);
        counted.seconds = game.Letzte_Runde;
      }
      lap.clear();
    }
    lap.push_back(here);
  };
  try {
    const platform::UsingGameFolder in_scratch{platform::GameFolder(scratch.folder())};
    game::run_game(g);
  } catch (const TooLong&) {
    throw platform::FileError(script_file, "does not end within " + std::to_string(kMostFlips) + " frames");
  } catch (const platform::FileError& error) {  // the game's own files, named in its folder
    throw platform::FileError(utf8_string(game_dir / utf8_path(error.path())), error.problem());
  }
  if (!counted.points.empty()) return counted;
  throw platform::FileError(script_file, "counts no lap on " + raced);
}

}  // namespace trackkit
