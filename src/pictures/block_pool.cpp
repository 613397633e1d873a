#include "pictures/block_pool.h"

#include <algorithm>
#include <cstdlib>

namespace pictures {

BlockPool::~BlockPool() {
  for (const Block& block : kept_) std::free(block.data);
}

std::uint8_t* BlockPool::take(std::size_t bytes) noexcept {
  std::uint8_t* unfitting = nullptr;
  {
    const std::lock_guard lock(mutex_);
    const auto fitting =
        std::find_if(kept_.begin(), kept_.end(), [&](const Block& kept) { return kept.bytes == bytes; });
    if (fitting != kept_.end()) {
      std::uint8_t* block = fitting->data;
      kept_.erase(fitting);
      return block;
    }
    // A fresh block replaces a kept one of another size, so the pool does not grow
    // with every size it meets.
    if (!kept_.empty()) {
      unfitting = kept_.front().data;
      kept_.erase(kept_.begin());
    }
  }
  std::free(unfitting);
  return static_cast<std::uint8_t*>(std::malloc(bytes));
}

void BlockPool::give_back(std::uint8_t* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  try {
    const std::lock_guard lock(mutex_);
    kept_.push_back({block, bytes});
  } catch (...) {
    std::free(block);  // no room to keep it
  }
}

}  // namespace pictures
