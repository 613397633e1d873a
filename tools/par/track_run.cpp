/*
 * Finds the track's place in its game's catalogue, reads its data and tyre stack picture as a race
 * loads them, and runs one race frame from a fresh game's car; menu_script turns that place into
 * the keys that reach and start the track.
 */
#include "par/track_run.h"

#include <stdexcept>

#include "common/folder_path.h"
#include "game/race/race_step.h"
#include "game/race/track_file.h"
#include "game/state/picture_sizes.h"
#include "pictures/pictures.h"
#include "platform/utf8_path.h"
#include "trackkit/catalogue_file.h"

namespace par {

std::string menu_script(int menu_position) {
  std::string script;
  // One Right per track before it: position 3 gives two "tap Right" lines before S, Enter and the
  // held Up.
  for (int i = 1; i < menu_position; ++i) script += "tap Right\nwait 1\n";
  return script + "tap S\nwait 1\ntap Enter\nwait 0\ndown Up\n";
}

TrackRun start_track(const std::filesystem::path& track_dir) {
  TrackRun run;
  const std::filesystem::path folder = full_folder_path(track_dir);
  run.folder = platform::utf8_string(folder.filename());
  run.game_dir = folder.parent_path().parent_path();
  const trackkit::CatalogueFile catalogue =
      trackkit::read_catalogue_file(platform::utf8_string(run.game_dir / game::kMapsFolder));
  run.menu_position = 0;
  // The loop stops at the first listed folder that matches, so a duplicate listing takes the
  // earlier place; 0 left means none matched.
  for (std::size_t i = 0; i < catalogue.tracks.size() && run.menu_position == 0; ++i)
    if (catalogue.tracks[i].folder == run.folder) run.menu_position = int(i) + 1;
  if (run.menu_position == 0)
    throw std::runtime_error(platform::utf8_string(run.game_dir / game::kMapsFolder / game::kCatalogueName) +
                             " does not list the track " + run.folder);

  Car car;  // a fresh game's: the camera at the world's corner
  game::take_track(game::read_track(platform::utf8_string(folder)), car, run.track);
  const pictures::Pixels stack =
      pictures::decode_picture(platform::utf8_string(folder / game::kBarrierPicture), game::kLargestBarrierSide);
  // Stacks are as wide and high as the decoded picture, and barrier_reach reads these sizes.
  run.track.Reifenbreite = stack.width;
  run.track.Reifenhoehe = stack.height;
  car.Neustart = 1;
  game::race_step(car, run.track, Keys{.up = true}, kSearchClock);
  run.after_first_frame = car;
  return run;
}

}  // namespace par
