/*
 * Builds a minimal game folder for one race inside `to`. It copies the regular files of data/, the
 * catalogue file, the raced track's track files and, for each other track folder, only its preview
 * picture. Each directory is created before anything is copied into it.
 */
#include "trackkit/race_copy.h"

#include <string>

#include "common/regular_files.h"
#include "game/state/track_format.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "trackkit/track_files.h"

namespace trackkit {

namespace fs = std::filesystem;
using platform::utf8_string;

void copy_for_a_race(const fs::path& game_dir, const fs::path& raced, const fs::path& to) {
  const fs::path maps = game_dir / game::kMapsFolder, copied_maps = to / game::kMapsFolder;
  fs::create_directory(to / "data");
  copy_regular_files(game_dir / "data", to / "data", [](const std::string&) { return true; });
  fs::create_directory(copied_maps);
  // The catalogue is read whole under the text-file size limit, then written as a new file in the
  // copy.
  platform::replace_file(utf8_string(to / game::kCatalogueFile),
                         platform::read_file(utf8_string(game_dir / game::kCatalogueFile), platform::kLargestTextFile));
  // The race reads its own folder through a link if it is one, as the game would.
  fs::create_directory(copied_maps / raced);
  // Only the files is_track_file_name accepts are copied.
  copy_regular_files(maps / raced, copied_maps / raced, is_track_file_name);
  for (const fs::directory_entry& entry : fs::directory_iterator(maps)) {
    const fs::path name = entry.path().filename();
    // Linked entries and non-folders are skipped, and the raced folder was already copied in full
    // above.
    if (entry.is_symlink() || !entry.is_directory() || name == raced) continue;
    fs::create_directory(copied_maps / name);
    copy_regular_files(entry.path(), copied_maps / name,
                       [](const std::string& file) { return file == game::kPreviewPicture; });
  }
}

}  // namespace trackkit
