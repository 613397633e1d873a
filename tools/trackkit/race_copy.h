#pragma once
// What a race on one track reads of its game folder, copied into an empty folder: data/,
// maps.txt, the raced track's files and the other tracks' menu previews, each only a
// regular file, so a link anywhere in the game folder is never followed and a best time
// the race sets is written into the copy. Par's proof and the time-loss picture race there.
#include <filesystem>

namespace trackkit {

// `raced`: the track's folder name under maps/. Throws std::filesystem::filesystem_error or
// platform::FileError when a file cannot be copied.
void copy_for_a_race(const std::filesystem::path& game_dir, const std::filesystem::path& raced,
                     const std::filesystem::path& to);

}  // namespace trackkit
