// Frame pacing of a race in the real window: the car circles on Waldring at a steady
// speed for SECONDS (default 60), every frame drawn, flipped and waiting for the timer's
// tick as in a race, and the program prints the frame rate, the present-to-present
// intervals' median, p99 and worst, and the share of one core the process used. With
// "training" the frames carry everything kurvenjagd-training draws, all at once: the
// squares, the author lap's ghost, its label, a split and the lap table.
//
//   DISPLAY=:N build/benchmarks/race_pacing [SECONDS] [training]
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
#include "platform/files.h"
#include "platform/sdl/window_platform.h"
#include "training/ghost_lap.h"
#include "training/race_overlay.h"
#include "training/scripted_race.h"

using namespace game;
using Clock = std::chrono::steady_clock;

namespace {

// Training's drawing, every piece of it on every frame.
class TrainingDrawing final : public RaceFrameDrawing {
 public:
  explicit TrainingDrawing(const Game& g) : ghost_(60 * 60) {
    const std::string keys = platform::read_file("maps/waldring/author.keys", platform::kLargestTextFile);
    const training::ScriptedRace race = training::scripted_race(platform::parse_key_script(keys), 60 * 60);
    ghost_.drive(race.flips_before, race.frames, g, g);
  }
  void under_car(Game& g) override {
    training::draw_squares(g, {true, false, false});
    training::draw_ghost(g, ghost_.pose(std::size_t(frame_++) % 600));
  }
  void over_hud(Game& g) override {
    training::draw_ghost_label(g, u"Geist: Autor 10.416");
    training::draw_split(g, -123, false);
    training::draw_lap_table(g, book_, training::sectors_of(ghost_.times()));
  }

 private:
  training::GhostLap ghost_;
  training::LapBook book_;
  long frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  const bool training = argc > 2 && std::string(argv[2]) == "training";
  std::filesystem::current_path(KURVENJAGD_BINARY_DIR);  // data/ and the bundled maps/
  platform::WindowPlatform window;
  Game g(window);
  startup(g);
  read_track_data(g, u"waldring");
  fill_tile_grid(g, u"waldring");
  load_barrier_picture(g, u"waldring");
  TrainingDrawing drawing(g);

  const int frames = seconds * 60;
  std::vector<double> intervals;
  intervals.reserve(std::size_t(frames));
  const std::clock_t cpu_start = std::clock();
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  for (int frame = 0; frame < frames; ++frame) {
    g.Geschwindigkeit = 6;  // a wide circle: the camera follows and the tiles change
    g.Winkel += 0.5f;
    if (training)
      race_frame_work(g, read_controls(window), window.millisecs(), drawing);
    else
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
