/*
 * Checks a track folder name taken from the catalogue; check_folder_name turns a refusal into a
 * FileError naming the catalogue line that lists it.
 */
#include "game/race/folder_name.h"

#include "game/state/text_rules.h"
#include "platform/file_error.h"

namespace game {

std::string folder_name_problem(std::string_view name) {
  if (name.empty()) return "the folder name is empty";
  const std::string quoted = "the folder name \"" + std::string(name) + "\"";
  // Finding nothing but dots and spaces means names such as "." or "..", which would reach maps/
  // itself or its parent.
  if (name.find_first_of("/\\:") != std::string_view::npos || name.find_first_not_of(". ") == std::string_view::npos)
    return quoted + " is no folder inside maps/";
  // Windows drops a trailing dot or space: "hafenkurs." would open the folder "hafenkurs".
  if (name.back() == '.' || name.back() == ' ') return quoted + " ends in a dot or a space, which Windows drops";
  return "";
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
