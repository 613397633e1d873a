// Timestamps every frame a program shows, from outside it. Preloaded into a program that
// links SDL2 dynamically (LD_PRELOAD=libpresent_clock.so), it wraps SDL_RenderPresent and
// appends one line per present to the file named in PRESENT_CLOCK_LOG:
//
//   present NS LIT CHECKSUM
//
// NS is CLOCK_MONOTONIC in nanoseconds once the real present has returned. LIT and
// CHECKSUM describe a band of four rows through the middle of the frame, read just
// before the present (16 KB at 1024 pixels wide): how many of its pixels are not black,
// and an FNV-1a hash of them. They tell a black frame from a drawn one, and when a
// screen stops changing. A benchmark helper, not game code: Linux only.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBandRows = 4;

struct Band {
  long lit = 0;
  std::uint64_t checksum = 14695981039346656037ull;
};

template <typename Function>
Function next_definition(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

Band read_band(SDL_Renderer* renderer) {
  static const auto output_size = next_definition<int (*)(SDL_Renderer*, int*, int*)>("SDL_GetRendererOutputSize");
  static const auto read_pixels =
      next_definition<int (*)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int)>("SDL_RenderReadPixels");
  static std::vector<Uint32> pixels;
  Band band;
  int width = 0, height = 0;
  if (!output_size || !read_pixels || output_size(renderer, &width, &height) != 0 || height < kBandRows) return band;
  pixels.resize(std::size_t(width) * kBandRows);
  const SDL_Rect rows{0, height / 2 - kBandRows / 2, width, kBandRows};
  if (read_pixels(renderer, &rows, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) return band;
  for (const Uint32 pixel : pixels) {
    if (pixel & 0xffffff) ++band.lit;
    band.checksum = (band.checksum ^ pixel) * 1099511628211ull;
  }
  return band;
}

int log_file() {
  static const int file = [] {
    const char* path = std::getenv("PRESENT_CLOCK_LOG");
    return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return file;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real_present = next_definition<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  const Band band = read_band(renderer);
  real_present(renderer);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[96];
  const int length = std::snprintf(line, sizeof line, "present %lld %ld %016" PRIx64 "\n",
                                   (long long)now.tv_sec * 1000000000LL + now.tv_nsec, band.lit, band.checksum);
  if (log_file() < 0) return;
  // One write per line, to a file opened for appending: the line stays whole and is in the
  // file even when the program is killed. A failed write only loses this line.
  [[maybe_unused]] const ssize_t written = write(log_file(), line, std::size_t(length));
}
