#pragma once
// Decodes a list of pictures on worker threads, a few ahead of the one the caller waits
// for, and hands them back in the list's order. The workers touch nothing but the files
// and their own buffers; textures are made by the caller.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "pictures/pictures.h"

namespace pictures {

class PictureBatch {
 public:
  explicit PictureBatch(std::vector<PictureRequest> pictures);
  ~PictureBatch();  // stops the workers; pictures not taken are dropped
  PictureBatch(const PictureBatch&) = delete;
  PictureBatch& operator=(const PictureBatch&) = delete;

  // The next picture in the list's order and its path, waiting for it if need be.
  // Throws the FileError its decoding threw.
  const std::string& next_path() const { return pictures_[next_to_take_].path; }
  DecodedPicture take_next();

 private:
  struct Slot {
    bool done = false;
    DecodedPicture picture;
    std::exception_ptr error;
  };
  void work();

  const std::vector<PictureRequest> pictures_;
  // Pictures of one size, such as a track's tiles, decode into the blocks of the ones
  // already made into textures.
  const std::shared_ptr<BlockPool> blocks_;
  std::vector<Slot> slots_;
  std::size_t next_to_decode_ = 0;
  std::size_t next_to_take_ = 0;
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread> workers_;
};

}  // namespace pictures
