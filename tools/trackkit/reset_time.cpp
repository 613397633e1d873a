/*
 * Clears one track's best-time line in data.txt, after checking that the file lies inside
 * maps_dir.
 */
#include "trackkit/reset_time.h"

#include "game/race/save_back.h"
#include "game/race/track_file.h"
#include "platform/files.h"

namespace trackkit {

void reset_best_time(const std::string& maps_dir, const std::string& folder) {
  const std::string track_dir = maps_dir + "/" + folder;
  const std::string data_path = game::data_file_path(track_dir);
  platform::check_inside(data_path, maps_dir);
  // The barrier count read from the current lines locates the line, and an empty text clears it.
  game::replace_best_time_line(data_path, game::barrier_count(game::read_track_lines(track_dir)), u"");
}

}  // namespace trackkit
