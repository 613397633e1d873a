#include "game/shell/catalogue.h"

#include <algorithm>
#include <climits>

#include "game/race/folder_name.h"
#include "game/state/picture_sizes.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/warn.h"

namespace game {

// In 64 bits: a line reading as -2147483648 must not overflow. Clamped back to int, the
// lock rule gives the same answer for every track number.
int unlocked_tracks(int line_two) {
  return int(std::clamp<long long>(static_cast<long long>(line_two) - game::kUnlockOffset, INT_MIN, INT_MAX));
}

void read_catalogue(Game& g) {
  platform::ReadStream Lesen = platform::ReadStream::open(kCatalogueFile);
  g.MapAnzahl = text_to_int(Lesen.read_line());
  g.MapFreigeschaltet = unlocked_tracks(text_to_int(Lesen.read_line()));
  if (g.MapAnzahl < 1)
    throw platform::FileError(kCatalogueFile,
                              "line 1: " + std::to_string(g.MapAnzahl) + " tracks; the catalogue needs at least one");

  // Only as many slots as the file can hold lines for, whatever line 1 claims.
  const int announced = g.MapAnzahl;
  g.MapGesperrt.assign(1, 0);
  g.MapOrdnerName.assign(1, u"");
  g.MapName.assign(1, u"");
  g.MapVorschau.assign(1, nullptr);
  for (g.i = 1; g.i <= announced; ++g.i) {
    if (Lesen.at_end()) {
      platform::warn(std::string(kCatalogueFile) + ": line " + std::to_string(1 + 2 * g.i) +
                     ": the catalogue announces " + std::to_string(announced) + " tracks but lists " +
                     std::to_string(g.i - 1) + "; using those");
      break;
    }
    g.MapGesperrt.push_back(g.i > g.MapFreigeschaltet ? 1 : 0);
    g.MapOrdnerName.push_back(Lesen.read_line());
    g.MapName.push_back(Lesen.read_line());
    const std::string problem = folder_name_problem(low_bytes(g.MapOrdnerName.back()));
    if (!problem.empty()) {
      platform::warn(std::string(kCatalogueFile) + ": line " + std::to_string(1 + 2 * g.i) + ": " + problem +
                     "; the menu shows a placeholder");
      g.MapVorschau.push_back(nullptr);
      continue;
    }
    const std::string preview = "maps/" + low_bytes(g.MapOrdnerName.back()) + "/map_mini.jpg";
    try {
      g.MapVorschau.push_back(g.p.load_image(preview, kLargestPreviewSide));
    } catch (const platform::FileError& error) {
      platform::warn(std::string(error.what()) + "; the menu shows a placeholder");
      g.MapVorschau.push_back(nullptr);
    }
  }
  g.MapAnzahl = int(g.MapOrdnerName.size()) - 1;
  if (g.MapAnzahl < 1) throw platform::FileError(kCatalogueFile, "line 3: no track listed");
}

}  // namespace game
