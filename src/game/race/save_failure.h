#pragma once
// What the player reads when a best time could not be saved: in German, with the folder
// as a full path and what to do about it.
#include <string>

#include "platform/file_error.h"

namespace game {

// `best_time_kept`: the race set a best time, which the game keeps in memory for the run.
std::u16string save_failure_text(const platform::FileError& error, bool best_time_kept);

}  // namespace game
