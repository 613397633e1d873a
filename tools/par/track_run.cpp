#include "par/track_run.h"

#include <stdexcept>

#include "common/working_directory.h"
#include "game/shell/startup.h"
#include "platform/key_script.h"
#include "platform/sdl/headless_platform.h"
#include "trackkit/catalogue_file.h"

namespace par {

namespace {

struct Stop {};

}  // namespace

std::string menu_script(int menu_position) {
  std::string script;
  for (int i = 1; i < menu_position; ++i) script += "tap Right\nwait 1\n";
  return script + "tap S\nwait 1\ntap Enter\nwait 0\ndown Up\n";
}

TrackRun start_track(const std::filesystem::path& track_dir) {
  TrackRun run;
  const std::filesystem::path absolute = std::filesystem::absolute(track_dir).lexically_normal();
  const std::filesystem::path folder = absolute.has_filename() ? absolute : absolute.parent_path();
  run.folder = folder.filename().string();
  run.game_dir = folder.parent_path().parent_path();
  const trackkit::CatalogueFile catalogue = trackkit::read_catalogue_file((run.game_dir / "maps").string());
  run.menu_position = 0;
  for (std::size_t i = 0; i < catalogue.tracks.size() && run.menu_position == 0; ++i)
    if (catalogue.tracks[i].folder == run.folder) run.menu_position = int(i) + 1;
  if (run.menu_position == 0)
    throw std::runtime_error((run.game_dir / "maps" / "maps.txt").string() + " does not list the track " + run.folder);

  platform::HeadlessPlatform p(false);
  p.set_script(platform::parse_key_script(menu_script(run.menu_position) + "wait 1000000\n"));
  game::Game g(p);
  g.race_frame_done = [&](const game::Game& raced) {
    run.after_first_frame = raced;
    run.track = raced;
    throw Stop{};
  };
  try {
    const WorkingDirectory inside(run.game_dir);
    game::run_game(g);
  } catch (const Stop&) {
    return run;
  }
  throw std::runtime_error("the game never raced " + run.folder + ": see the messages above");
}

}  // namespace par
