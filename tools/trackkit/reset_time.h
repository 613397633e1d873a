#pragma once
// `reset-time`: clears one track's best lap, so the next finished lap becomes the best.
#include <string>

namespace trackkit {

// Empties the best-time line of MAPSDIR/FOLDER/data.txt with the game's own save-back:
// the file is replaced as a whole and every other line keeps its bytes. Throws
// platform::FileError, leaving the file as it was, when it cannot be read or written or
// its barrier count is out of range.
void reset_best_time(const std::string& maps_dir, const std::string& folder);

}  // namespace trackkit
