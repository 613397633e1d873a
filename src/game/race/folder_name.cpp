#include "game/race/folder_name.h"

#include "game/state/text_rules.h"
#include "platform/file_error.h"

namespace game {

std::string folder_name_problem(std::string_view name) {
  if (name.empty()) return "the folder name is empty";
  const bool leaves =
      name.find_first_of("/\\:") != std::string_view::npos || name.find_first_not_of(". ") == std::string_view::npos;
  return leaves ? "the folder name \"" + std::string(name) + "\" is no folder inside maps/" : "";
}

void check_folder_name(const Game& g, const std::u16string& mapname) {
  const std::string problem = folder_name_problem(low_bytes(mapname));
  if (problem.empty()) return;
  for (std::size_t n = 1; n < g.MapOrdnerName.size(); ++n)
    if (g.MapOrdnerName[n] == mapname)
      throw platform::FileError(kCatalogueFile, "line " + std::to_string(1 + 2 * n) + ": " + problem);
  throw platform::FileError(kCatalogueFile, problem);
}

}  // namespace game
