#include "game/race/save_back.h"

#include <vector>

#include "game/race/cipher.h"
#include "game/race/track_file.h"
#include "game/race/track_loader.h"
#include "game/state/track_format.h"
#include "platform/files.h"

namespace game {

void save_best_time(Game& g, const std::u16string& mapname) {
  const std::string path = data_file_path(track_path(mapname));
  platform::check_inside(path, kMapsFolder);
  replace_best_time_line(path, int(g.ReifenKoordinate.size()), best_time_line(g.Beste_Zeit));
}

void replace_best_time_line(const std::string& path, int barrier_count, const std::u16string& line) {
  const std::string old_bytes = platform::read_file(path, platform::kLargestTextFile);
  std::vector<std::u16string> Temponaere_Daten;
  for (std::size_t pos = 0; pos < old_bytes.size();) Temponaere_Daten.push_back(platform::read_line(old_bytes, pos));
  // The best time goes where the loader reads it, after the barriers, even when the
  // file lacks its empty last line: replacing whatever line came last would overwrite
  // a barrier corner.
  const std::size_t best_time_at = std::size_t(best_time_line_number(barrier_count));
  std::string Schreiben;
  for (std::size_t n = 1; n <= best_time_at; ++n) {
    if (n == best_time_at)
      Schreiben += platform::line_bytes(line);
    else
      Schreiben += platform::line_bytes(n <= Temponaere_Daten.size() ? Temponaere_Daten[n - 1] : u"");
  }
  if (Schreiben != old_bytes) platform::replace_file(path, Schreiben);
}

}  // namespace game
