#pragma once
// A track rebuilt over an older build of itself: its best lap stays when the lap is still
// the same lap (the start and the three checkpoint squares did not move), and goes
// otherwise, since a time driven on another lap would be unbeatable or meaningless.
#include <optional>
#include <string>

#include "game/state/track.h"

namespace trackkit {

// What the folder's data.txt holds before a rebuild; nothing when there is no track
// there or its data.txt cannot be read (then there is no best lap to keep either).
std::optional<game::Track> read_old_track(const std::string& track_dir);

enum class BestLap { None, Kept, Cleared };

// Writes the old best lap into the rebuilt data.txt in `track_dir` when the lap is the
// same, as the game reads it; says what became of it. Throws platform::FileError when
// data.txt cannot be rewritten.
BestLap carry_best_lap(const game::Track& old, const std::string& track_dir);

}  // namespace trackkit
