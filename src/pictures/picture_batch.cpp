#include "pictures/picture_batch.h"

#include <algorithm>

#include "pictures/block_pool.h"

namespace pictures {

namespace {

// How far the workers may run ahead of the caller: enough to keep them busy while it
// makes a texture, few enough that only a handful of decoded pictures wait in memory.
constexpr std::size_t kLookahead = 8;

std::size_t worker_count(std::size_t pictures) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::min(cores, pictures);
}

}  // namespace

PictureBatch::PictureBatch(std::vector<PictureRequest> pictures)
    : pictures_(std::move(pictures)), blocks_(std::make_shared<BlockPool>()), slots_(pictures_.size()) {
  const std::size_t workers = worker_count(pictures_.size());
  for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureBatch::~PictureBatch() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

DecodedPicture PictureBatch::take_next() {
  std::unique_lock lock(mutex_);
  Slot& slot = slots_[next_to_take_];
  changed_.wait(lock, [&] { return slot.done; });
  ++next_to_take_;
  lock.unlock();
  changed_.notify_all();  // a worker waiting for room may go on
  if (slot.error) std::rethrow_exception(slot.error);
  return std::move(slot.picture);
}

void PictureBatch::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] {
      return stopping_ || next_to_decode_ == pictures_.size() || next_to_decode_ < next_to_take_ + kLookahead;
    });
    if (stopping_ || next_to_decode_ == pictures_.size()) return;
    const std::size_t index = next_to_decode_++;
    lock.unlock();
    Slot result;
    try {
      result.picture = decode_masked_picture(pictures_[index].path, pictures_[index].largest_side, blocks_);
    } catch (...) {
      result.error = std::current_exception();
    }
    result.done = true;
    lock.lock();
    slots_[index] = std::move(result);
    changed_.notify_all();
  }
}

}  // namespace pictures
