#include "trackkit/reset_time.h"

#include "game/race/save_back.h"
#include "platform/files.h"
#include "trackkit/text_lines.h"

namespace trackkit {

void reset_best_time(const std::string& maps_dir, const std::string& folder) {
  const std::string data_path = maps_dir + "/" + folder + "/data.txt";
  platform::check_inside(data_path, maps_dir);
  game::replace_best_time_line(data_path, barrier_count(read_lines(data_path), data_path), u"");
}

}  // namespace trackkit
