#pragma once
// Pixel blocks kept for the next picture of the same size while a batch of pictures
// decodes. The kernel backs a fresh block page by page as the decoder first writes it,
// at a page fault each; a block given back and taken again costs none. The pool never
// holds more blocks than were out at once, and frees them all when it goes.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace pictures {

class BlockPool {
 public:
  BlockPool() = default;
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // A kept block of exactly `bytes`, else a fresh one (nullptr when memory is out).
  // Thread-safe, like give_back.
  std::uint8_t* take(std::size_t bytes) noexcept;
  void give_back(std::uint8_t* block, std::size_t bytes) noexcept;

 private:
  struct Block {
    std::uint8_t* data;
    std::size_t bytes;
  };
  std::mutex mutex_;
  std::vector<Block> kept_;
};

}  // namespace pictures
