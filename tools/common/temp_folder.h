#pragma once
// A fresh folder under the system's temp folder, removed with all it holds when the
// object goes. Two runs at once never share one: a name already taken is drawn again.
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "platform/utf8_path.h"

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "kurvenjagd") {
    std::random_device random;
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
  std::string file(const std::string& name) const { return platform::utf8_string(dir_ / platform::utf8_path(name)); }

 private:
  std::filesystem::path dir_;
};
