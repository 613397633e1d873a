#include "platform/picture_room.h"

#include <gtest/gtest.h>

#include "support/address_sanitizer.h"

// Where the room is kept: Linux with glibc's allocator.
#if defined(__linux__) && defined(__GLIBC__) && !defined(KURVENJAGD_ASAN)
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long faults_of_this_thread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// A race's textures as SDL makes them: a block each, zeroed at once. Returns the page
// faults that took.
long faults_making_textures(int count) {
  constexpr std::size_t kTexture = 200 * 200 * 4;
  std::vector<void*> textures;
  textures.reserve(std::size_t(count));
  const long before = faults_of_this_thread();
  for (int i = 0; i < count; ++i) {
    void* texture = std::malloc(kTexture);
    std::memset(texture, 0, kTexture);
    asm volatile("" : : "r"(texture) : "memory");  // the zeroing must happen
    textures.push_back(texture);
  }
  const long faults = faults_of_this_thread() - before;
  for (void* texture : textures) std::free(texture);
  return faults;
}

}  // namespace

// 80 MB of fresh memory in 4 KiB pages would take some 20 000 faults on this thread.
TEST(PictureRoom, TheFirstTracksTexturesFindTheirMemoryBacked) {
  {
    platform::PictureRoom room;
    room.back_with_memory();
  }  // waits for the worker
  EXPECT_LT(faults_making_textures(500), 1000);
}
#endif
