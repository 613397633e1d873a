#pragma once
// The tools' temp folder, and whole-file reads and writes for fixtures. Every test
// folder comes from here, so two test runs at once (two builds) never share a file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "common/temp_folder.h"

namespace test_support {

using ::TempFolder;

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace test_support
