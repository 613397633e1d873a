#pragma once
#include <string>

#include "game/state/game.h"

namespace game {

// Rewrites maps/<mapname>/data.txt with its last line replaced by the enciphered
// Beste_Zeit, every line ending in CR LF. The file is replaced as a whole, so a failure
// (thrown as platform::FileError) leaves the old file exactly as it was.
void save_best_time(Game& g, const std::u16string& mapname);

// The same rewrite for any data.txt of a track with g.ReifenAnzahl barriers: the best-time
// line becomes `line` (empty clears the best time), every other line stays as it was.
void replace_best_time_line(Game& g, const std::string& path, const std::u16string& line);

}  // namespace game
