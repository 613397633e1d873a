#include "platform/picture_room.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <system_error>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#define KURVENJAGD_PICTURE_ROOM 1
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older headers lack the name
#endif
#endif

namespace platform {

namespace {

// The largest bundled track's textures take about 100 MiB.
constexpr std::size_t kPictureRoom = std::size_t(128) << 20;
// Every texture and menu picture is smaller, so all of them come from the heap.
constexpr int kLargestHeapBlock = 4 << 20;

#if KURVENJAGD_PICTURE_ROOM
// Populating never changes what the pages hold, so it is safe while the main thread
// allocates from the same room. It stops at the heap's end, which never lies lower than
// the room's end while glibc keeps the room.
void back_room(char* begin) {
  const auto page = std::size_t(sysconf(_SC_PAGESIZE));
  const std::size_t first = (reinterpret_cast<std::size_t>(begin) + page - 1) / page * page;
  const std::size_t end = reinterpret_cast<std::size_t>(sbrk(0)) / page * page;
  if (end > first) madvise(reinterpret_cast<void*>(first), std::min(end - first, kPictureRoom), MADV_POPULATE_WRITE);
  // On a kernel without populating the call fails, and the first touch stays where it was.
}
#endif

}  // namespace

PictureRoom::PictureRoom() {
#if KURVENJAGD_PICTURE_ROOM
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TOP_PAD, int(kPictureRoom));
  // A block larger than the young heap's free end makes the heap grow by the room, which
  // begins where the block did and stays when the block goes.
  void* block = std::malloc(kLargestHeapBlock / 2);
  asm volatile("" : : "r"(block) : "memory");  // kept: the compiler may drop a block never used
  begin_ = static_cast<char*>(block);
  std::free(block);
  try {
    worker_ = std::thread(&PictureRoom::work, this);
  } catch (const std::system_error&) {
    // no thread to spare: the first track pays as before
  }
#endif
}

void PictureRoom::work() {
  std::unique_lock lock(mutex_);
  ordered_.wait(lock, [this] { return order_ != Order::kWait; });
  if (order_ == Order::kQuit) return;
  lock.unlock();
#if KURVENJAGD_PICTURE_ROOM
  back_room(begin_);
#endif
}

void PictureRoom::back_with_memory() {
  {
    const std::lock_guard lock(mutex_);
    if (order_ != Order::kWait) return;
    order_ = Order::kBack;
  }
  ordered_.notify_one();
}

PictureRoom::~PictureRoom() {
  {
    const std::lock_guard lock(mutex_);
    if (order_ == Order::kWait) order_ = Order::kQuit;
  }
  ordered_.notify_one();
  if (worker_.joinable()) worker_.join();
}

}  // namespace platform
