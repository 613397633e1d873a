#include "trackkit/reset_time.h"

#include "game/race/save_back.h"
#include "platform/headless_platform.h"
#include "trackkit/text_lines.h"

using namespace game;

namespace trackkit {

void reset_best_time(const std::string& maps_dir, const std::string& folder) {
  const std::string data_path = maps_dir + "/" + folder + "/data.txt";
  const int barriers = barrier_count(read_lines(data_path), data_path);
  platform::HeadlessPlatform platform(false);
  Game g(platform);
  g.Temponaere_Daten.assign(Game::kLineSlots, std::u16string());
  g.ReifenAnzahl = barriers;
  replace_best_time_line(g, data_path, u"");
}

}  // namespace trackkit
