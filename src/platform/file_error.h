#pragma once
// A file that could not be read, decoded or written. Its message always starts with the
// file's path, so the player knows what to fix.
#include <stdexcept>
#include <string>

namespace platform {

class FileError : public std::runtime_error {
 public:
  FileError(std::string path, std::string problem)
      : std::runtime_error(path + ": " + problem), path_(std::move(path)), problem_(std::move(problem)) {}
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};

// A file that could not be written, with why in words a player understands, so the game
// can say it in German and give advice.
class WriteError : public FileError {
 public:
  enum class Cause { kDiskFull, kNoPermission, kReadOnlyDisk, kNotAFile, kOutsideFolder, kOther };
  WriteError(std::string path, Cause cause, std::string problem)
      : FileError(std::move(path), std::move(problem)), cause_(cause) {}
  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};

}  // namespace platform
