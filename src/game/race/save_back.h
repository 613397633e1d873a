#pragma once
#include <string>

#include "game/state/game.h"

namespace game {

// Rewrites maps/<mapname>/data.txt with its best-time line replaced by the enciphered
// Beste_Zeit, every line ending in CR LF. The file is replaced as a whole, so a failure
// (thrown as platform::FileError) leaves the old file exactly as it was; a track folder
// that lies outside maps/ through a link is never written.
void save_best_time(Game& g, const std::u16string& mapname);

// The same rewrite for any data.txt of a track with `barrier_count` barriers: the
// best-time line becomes `line` (empty clears the best time), the lines before it stay
// as they were and lines after it, which nothing reads, are dropped. A file whose bytes
// would not change is not written at all (it may lie in a folder the player cannot write).
void replace_best_time_line(const std::string& path, int barrier_count, const std::u16string& line);

}  // namespace game
