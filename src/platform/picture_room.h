#pragma once
// A fresh process pays for its first track's pictures on their first touch: the kernel
// backs and zeroes every page of the textures (on a virtual machine the host behind it as
// well, for memory it took back while idle), on the main thread, while the player waits.
// A later track reuses what the one before gave back and pays nothing. So, on Linux with
// glibc, the heap keeps room for a race's pictures from the start, and a worker backs
// that room while the player is still in the menu: the first track's textures find their
// memory ready, as a later track's do. Elsewhere it does nothing.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class PictureRoom {
 public:
  PictureRoom();  // before anything large is allocated
  ~PictureRoom();
  PictureRoom(const PictureRoom&) = delete;
  PictureRoom& operator=(const PictureRoom&) = delete;

  // Lets the worker back the room without writing to it; returns at once and allocates
  // nothing, so a frame may call it.
  void back_with_memory();

 private:
  enum class Order { kWait, kBack, kQuit };
  void work();

  char* begin_ = nullptr;
  std::mutex mutex_;
  std::condition_variable ordered_;
  Order order_ = Order::kWait;
  std::thread worker_;  // last: it starts once the rest is made
};

}  // namespace platform
