#include "game/race/save_back.h"

#include <algorithm>

#include "game/race/cipher.h"
#include "game/race/track_loader.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace game {

void save_best_time(Game& g, const std::u16string& mapname) {
  replace_best_time_line(g, track_path(mapname) + "/data.txt", best_time_line(g, g.Beste_Zeit));
}

void replace_best_time_line(Game& g, const std::string& path, const std::u16string& line) {
  platform::ReadStream Lesen = platform::ReadStream::open(path);
  g.i = 0;
  while (!Lesen.at_end()) {
    if (g.i + 1 >= Game::kLineSlots)
      throw platform::FileError(path,
                                "more than " + std::to_string(Game::kLineSlots - 1) + " lines; it was left as it was");
    ++g.i;
    g.Temponaere_Daten[std::size_t(g.i)] = Lesen.read_line();
  }
  // The best time goes where the loader reads it, after the barriers, even when the
  // file lacks its empty last line: replacing whatever line came last would overwrite
  // a barrier corner.
  const int best_time_at = game::best_time_line_number(g.ReifenAnzahl);
  const int last = std::max(g.i, best_time_at);
  std::string Schreiben;
  for (g.j = 1; g.j <= last; ++g.j) {
    if (g.j == best_time_at)
      Schreiben += platform::line_bytes(line);
    else
      Schreiben += platform::line_bytes(g.j <= g.i ? g.Temponaere_Daten[std::size_t(g.j)] : u"");
  }
  platform::replace_file(path, Schreiben);
}

}  // namespace game
