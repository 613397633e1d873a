// Frame pacing of a race in the real window: the car circles on Waldring at a steady
// speed for SECONDS (default 60), every frame drawn, flipped and waiting for the timer's
// tick as in a race, and the program prints the frame rate, the present-to-present
// intervals' median, p99 and worst, and the share of one core the process used.
//
//   DISPLAY=:N build/benchmarks/race_pacing [SECONDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "game/race/play_game.h"
#include "game/race/track_loader.h"
#include "game/shell/startup.h"
#include "platform/sdl/window_platform.h"

using namespace game;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  std::filesystem::current_path(KURVENJAGD_BINARY_DIR);  // data/ and the bundled maps/
  platform::WindowPlatform window;
  Game g(window);
  startup(g);
  read_track_data(g, u"waldring");
  fill_tile_grid(g, u"waldring");
  load_barrier_picture(g, u"waldring");

  const int frames = seconds * 60;
  std::vector<double> intervals;
  intervals.reserve(std::size_t(frames));
  const std::clock_t cpu_start = std::clock();
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  for (int frame = 0; frame < frames; ++frame) {
    g.Geschwindigkeit = 6;  // a wide circle: the camera follows and the tiles change
    g.Winkel += 0.5f;
    race_frame_work(g);
    window.flip();
    const Clock::time_point now = Clock::now();
    intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    window.wait_tick();
  }
  const double wall = std::chrono::duration<double>(last - start).count();
  const double cpu = double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  std::sort(intervals.begin(), intervals.end());
  const auto at = [&](double share) { return intervals[std::size_t(share * double(intervals.size() - 1))]; };
  std::printf(
      "%d frames in %.2f s: %.2f fps; present to present: median %.2f ms, p99 %.2f ms, worst %.2f ms; "
      "%.0f %% of a core\n",
      frames, wall, frames / wall, at(0.5), at(0.99), intervals.back(), 100.0 * cpu / wall);
  return 0;
}
