#pragma once
// A track's folder name comes from maps/maps.txt, a file players swap: it must name a
// folder directly inside maps/, or loading and the save-back would reach files anywhere.
#include <string>
#include <string_view>

#include "game/state/game.h"
#include "game/state/track_format.h"

namespace game {

// Why the folder name cannot be used, or the empty text when it can. Refused: the empty
// name, any "/", "\" or ":" (absolute paths, sub-folders, drive letters), and names that
// end in a dot or a space ("." and "..", and Windows drops trailing dots and spaces, so
// "hafenkurs." would be another track's folder there).
std::string folder_name_problem(std::string_view name);

// Throws platform::FileError naming maps/maps.txt and the line that lists `mapname`
// when it is no folder directly inside maps/.
void check_folder_name(const Game& g, const std::u16string& mapname);

}  // namespace game
