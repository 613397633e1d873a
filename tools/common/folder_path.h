#pragma once
// A folder as given on a command line, as a full path without a trailing separator, so
// that its name and the folder holding it can be taken: "maps/kurs/" gives ".../maps/kurs".
#include <filesystem>

inline std::filesystem::path full_folder_path(const std::filesystem::path& dir) {
  const std::filesystem::path folder = std::filesystem::absolute(dir).lexically_normal();
  return folder.has_filename() ? folder : folder.parent_path();
}
