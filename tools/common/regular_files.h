#pragma once
// Copies out of a folder a stranger may have shared: only the regular files directly in
// it, never a link (one to a system folder would copy gigabytes, one back to its own
// folder would never end) and never a subfolder.
#include <filesystem>
#include <string>

#include "platform/utf8_path.h"

// Copies each regular file directly in `from` whose name `wanted` accepts into the
// existing folder `to`. Throws std::filesystem::filesystem_error.
template <typename Wanted>
void copy_regular_files(const std::filesystem::path& from, const std::filesystem::path& to, Wanted wanted) {
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
    const std::filesystem::path name = entry.path().filename();
    if (!entry.is_symlink() && entry.is_regular_file() && wanted(platform::utf8_string(name)))
      std::filesystem::copy_file(entry.path(), to / name);
  }
}
