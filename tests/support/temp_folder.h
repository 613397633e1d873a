#pragma once
// A fresh folder under the system's temp folder, removed with all it holds when the
// object goes, and whole-file reads and writes for fixtures. Every test folder comes
// from here, so two test runs at once (two builds) never share a file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace test_support {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "kurvenjagd") {
    std::random_device random;
    // create_directory is false when the name is taken: draw again rather than share it.
    do {
      dir_ = std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(dir_));
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& folder() const { return dir_; }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace test_support
