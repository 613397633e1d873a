#pragma once
// The game's folder, the one that holds data/ and maps/. The game names its files relative
// to it ("maps/oval/data.txt"), in its messages and drawing record too, and the file
// functions in files.h open a relative name inside the current game folder. The game's is
// its program's folder; a tool makes the folder it works on current, and so never has to
// change the process's working directory (which its worker threads share).
#include <filesystem>

namespace platform {

class GameFolder {
 public:
  explicit GameFolder(std::filesystem::path root = {}) : root_(std::move(root)) {}  // empty: the working directory

  const std::filesystem::path& root() const { return root_; }
  // Where `relative` lies in this folder; an absolute path stays as it is.
  std::filesystem::path path(const std::filesystem::path& relative) const {
    return root_.empty() ? relative : root_ / relative;
  }

  // The process-wide current game folder, the working directory until set.
  static GameFolder current();
  static void set_current(GameFolder folder);

 private:
  std::filesystem::path root_;
};

// Makes `folder` the current game folder while it lives, and the one before again after.
class UsingGameFolder {
 public:
  explicit UsingGameFolder(GameFolder folder) : previous_(GameFolder::current()) {
    GameFolder::set_current(std::move(folder));
  }
  ~UsingGameFolder() { GameFolder::set_current(std::move(previous_)); }
  UsingGameFolder(const UsingGameFolder&) = delete;
  UsingGameFolder& operator=(const UsingGameFolder&) = delete;

 private:
  GameFolder previous_;
};

}  // namespace platform
