/*
 * Plans and then carries out joining a built track folder to a maps folder. The work is split in
 * two so that every check can fail before anything is built. plan_addition resolves both folder
 * paths and reads maps.txt. It then either takes over an already listed track of the same folder
 * (only with replace) or prepares the complete new maps.txt bytes for an appended track. add_track
 * then only copies files and writes those prepared bytes.
 */
#include "trackkit/add_track.h"

#include <algorithm>
#include <system_error>

#include "common/folder_path.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "trackkit/track_files.h"

namespace trackkit {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

Addition plan_addition(const std::string& track_dir, const std::string& maps_dir, const std::string& name,
                       bool replace) {
  Addition addition;
  const fs::path built = full_folder_path(utf8_path(track_dir));
  const std::string folder = utf8_string(built.filename());
  // The folder of that name in maps_dir may be a link a shared archive brought along:
  // whether built there or copied there, the track's files must not go where it points.
  const fs::path in_maps = utf8_path(maps_dir) / built.filename();
  std::error_code error;
  // symlink_status sees the entry even when it is a link whose target is missing, which exists()
  // on the target alone would miss; the error code keeps a failed look-up from throwing here.
  if (fs::exists(fs::symlink_status(in_maps, error))) platform::check_inside(utf8_string(in_maps), maps_dir);
  // weakly_canonical resolves links and dot segments, so source and target compare equal when the
  // track is built inside maps_dir itself, as with track_dir maps/Oval and maps_dir maps.
  addition.source = fs::weakly_canonical(built);
  addition.target = fs::weakly_canonical(fs::absolute(in_maps));
  addition.catalogue_path = catalogue_path(maps_dir);

  const CatalogueFile listed = read_catalogue_file(maps_dir);
  addition.unlocked = listed.unlocked;
  const auto same_folder = std::find_if(listed.tracks.begin(), listed.tracks.end(),
                                        [&](const ListedTrack& track) { return track.folder == folder; });
  if (same_folder != listed.tracks.end()) {
    if (!replace)
      throw platform::FileError(addition.catalogue_path, "line " + std::to_string(same_folder->folder_line) +
                                                             " already lists the folder \"" + folder +
                                                             "\"; give --replace to update that track");
    addition.updated = *same_folder;
    // Menu places count from 1: a match at index 2 is track 3.
    addition.position = int(same_folder - listed.tracks.begin()) + 1;
    return addition;
  }
  // When source equals target, the folder is already in place and its existence is expected.
  if (addition.source != addition.target && fs::exists(addition.target, error))
    throw platform::FileError(utf8_string(addition.target),
                              "already exists; build the track under another folder name");
  addition.catalogue = catalogue_with_track(maps_dir, folder, name);
  addition.position = int(listed.tracks.size()) + 1;
  for (std::size_t n = 0; n < listed.tracks.size(); ++n)
    if (listed.tracks[n].locked) addition.opened_too.push_back(int(n) + 1);
  return addition;
}

void add_track(const Addition& addition) {
  const std::string source = utf8_string(addition.source), target = utf8_string(addition.target);
  if (addition.updated) {
    if (source != target) replace_track_files(source, target);
    return;  // listed already: maps.txt stays as it is
  }
  if (source != target) copy_track_files(source, target);
  // maps.txt is written only after the copy, so a copy that throws leaves it unchanged.
  platform::replace_file(addition.catalogue_path, addition.catalogue);
}

}  // namespace trackkit
