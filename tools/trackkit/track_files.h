#pragma once
// The files a track folder holds: its tiles, the filler, the barrier picture, the menu
// preview and data.txt. `build --replace` removes only these, and `--add-to` copies only
// these, so notes or pictures a player keeps beside them are never lost or spread.
#include <string>

namespace trackkit {

bool is_track_file_name(const std::string& name);

// Every function here treats a link named like a track file as that file, never as what
// it points to: it is removed, not followed. Something named like one that is neither a
// file nor a link (a folder, a pipe, a device) is refused with platform::FileError naming
// it, before anything is changed.

// Removes the track files from `dir` and leaves everything else. Throws
// platform::FileError when one cannot be removed.
void remove_track_files(const std::string& dir);

// Copies the track files of `from` (regular files only) into the new folder `to`, each
// written as replace_file writes. Throws platform::FileError.
void copy_track_files(const std::string& from, const std::string& to);

// Puts the track files of `from` in place of those of the track folder `to`: its links
// removed, the files copied over the old ones, data.txt last, then the old ones `from`
// lacks removed. A failure part way leaves the old data.txt, so the update can simply be
// run again. Throws platform::FileError.
void replace_track_files(const std::string& from, const std::string& to);

}  // namespace trackkit
