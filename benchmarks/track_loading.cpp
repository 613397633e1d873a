// How fast the largest bundled track loads, against what one core needs just to decode
// its pictures. All timings come from the same rounds, one after the other, so a busy
// machine slows each of them alike and the ratios stay meaningful. The window timings
// need a display (DISPLAY); without one they are skipped.
//
// Run from anywhere: build/benchmarks/track_loading [rounds]
//
// The first menu frame is timed from the program's start: the benchmark starts itself
// again (--first-menu-frame-since) as a fresh process, which links the same libraries as
// the game, and that process tells how long each step took since the parent's clock read.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/race/loading_screens.h"
#include "game/race/track_loader.h"
#include "game/shell/menu.h"
#include "game/shell/startup.h"
#include "plain_decode.h"
#include "platform/headless_platform.h"
#include "platform/window_platform.h"

using namespace game;

namespace {

const std::u16string kTrack = u"alpenschleife";

double milliseconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void load_track_files(Game& g) {
  read_track_data(g, kTrack);
  fill_tile_grid(g, kTrack);
  load_barrier_picture(g, kTrack);
}

// The JPEG pictures the track shows: every tile and the filler, each once.
std::vector<std::string> distinct_jpeg_pictures(int& width, int& height) {
  platform::HeadlessPlatform p(false);
  Game g(p);
  read_track_data(g, kTrack);
  width = g.mapwidth;
  height = g.mapheight;
  const std::string folder = track_path(kTrack);
  std::vector<std::string> paths{folder + "/default.jpg"};
  for (int column = 0; column < g.mapwidth / 200; ++column)
    for (int row = 0; row < g.mapheight / 200; ++row) paths.push_back(folder + "/" + tile_file_name(column, row));
  return paths;
}

// The gap the player waits through: from the loading notice's flip to the flip of the
// track-loaded screen.
double window_load(Game& g) {
  draw_loading_notice(g);
  g.p.flip();
  return milliseconds_of([&] {
    load_track_files(g);
    draw_track_loaded_screen(g);
    g.p.flip();
  });
}

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::rep since) {
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch() - Clock::duration(since)).count();
}

// Milliseconds from the parent's clock read to each step of the child's start.
struct FirstFrame {
  double main_entered, sdl_started, startup_done, first_frame;
};

// The child's side: the game's own start, step by step, from the parent's clock read
// just before it started this process (the clock is the machine's, not the process's).
// Writes the four times of FirstFrame to OUT.
int first_menu_frame_child(Clock::rep since, const char* out) {
  FirstFrame times{};
  times.main_entered = milliseconds_since(since);
  platform::WindowPlatform window;
  times.sdl_started = milliseconds_since(since);
  Game g(window);
  startup(g);
  times.startup_done = milliseconds_since(since);
  draw_menu_frame(g);
  window.flip();
  times.first_frame = milliseconds_since(since);
  std::ofstream(out) << times.main_entered << ' ' << times.sdl_started << ' ' << times.startup_done << ' '
                     << times.first_frame << '\n';
  return 0;
}

// From just before starting a fresh process to its first menu frame's flip.
FirstFrame window_first_menu_frame(const std::string& self) {
  const std::string out = (std::filesystem::temp_directory_path() / "kurvenjagd-first-frame.txt").string();
  const std::string command = '"' + self + "\" --first-menu-frame-since " +
                              std::to_string(Clock::now().time_since_epoch().count()) + " \"" + out + '"';
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the first-frame run failed: " + command);
  FirstFrame times{};
  std::ifstream(out) >> times.main_entered >> times.sdl_started >> times.startup_done >> times.first_frame;
  std::filesystem::remove(out);
  return times;
}

struct Timing {
  const char* what;
  std::vector<double> rounds;
  double best() const { return *std::min_element(rounds.begin(), rounds.end()); }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string self = std::filesystem::absolute(argv[0]).string();
  std::filesystem::current_path(KURVENJAGD_BINARY_DIR);  // data/ and the bundled maps/
  if (argc == 4 && std::string(argv[1]) == "--first-menu-frame-since")
    return first_menu_frame_child(Clock::rep(std::stoll(argv[2])), argv[3]);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const bool display = std::getenv("DISPLAY") != nullptr && *std::getenv("DISPLAY") != '\0';

  int width = 0, height = 0;
  const std::vector<std::string> jpegs = distinct_jpeg_pictures(width, height);

  platform::HeadlessPlatform headless(false);
  Game headless_game(headless);
  std::unique_ptr<platform::WindowPlatform> window;
  std::unique_ptr<Game> window_game;
  if (display) {
    window = std::make_unique<platform::WindowPlatform>();
    window_game = std::make_unique<Game>(*window);
    startup(*window_game);
  }

  Timing decode{"plain libjpeg decode, one thread", {}};
  Timing headless_load{"game load, headless", {}};
  Timing windowed_load{"game load, window", {}};
  std::vector<FirstFrame> first_frames;
  for (int round = 0; round < rounds; ++round) {
    decode.rounds.push_back(milliseconds_of([&] { decode_plainly(jpegs); }));
    headless_load.rounds.push_back(milliseconds_of([&] { load_track_files(headless_game); }));
    if (!display) continue;
    windowed_load.rounds.push_back(window_load(*window_game));
    first_frames.push_back(window_first_menu_frame(self));
  }

  std::printf("Alpenschleife, %d x %d: %zu distinct JPEG pictures (tiles and filler) + the barrier PNG\n", width,
              height, jpegs.size());
  std::printf("best of %d rounds, milliseconds:\n", rounds);
  const double base = decode.best();
  std::printf("  %-34s %8.1f\n", decode.what, base);
  std::printf("  %-34s %8.1f   ratio %.2f (goal <= 0.8)\n", headless_load.what, headless_load.best(),
              headless_load.best() / base);
  if (!display) {
    std::printf("  window timings skipped: no display (set DISPLAY, e.g. under Xvfb)\n");
    return 0;
  }
  std::printf("  %-34s %8.1f   ratio %.2f (goal <= 1.2)\n", windowed_load.what, windowed_load.best(),
              windowed_load.best() / base);
  const FirstFrame fastest = *std::min_element(first_frames.begin(), first_frames.end(),
                                               [](auto& a, auto& b) { return a.first_frame < b.first_frame; });
  std::printf("  %-34s %8.1f   (goal <= 120 from the program's start)\n", "first menu frame, window",
              fastest.first_frame);
  std::printf("    of which: to main %.1f, SDL started %.1f, window, fonts and pictures %.1f, first frame %.1f\n",
              fastest.main_entered, fastest.sdl_started - fastest.main_entered,
              fastest.startup_done - fastest.sdl_started, fastest.first_frame - fastest.startup_done);
  return 0;
}
