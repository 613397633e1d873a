// How fast the largest bundled track loads, against what one core needs just to decode
// its pictures. All timings come from the same rounds, one after the other, so a busy
// machine slows each of them alike and the ratios stay meaningful. The window timings
// need a display (DISPLAY); without one they are skipped.
//
// Run from anywhere: build/benchmarks/track_loading [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/race/loading_screens.h"
#include "game/race/track_loader.h"
#include "game/shell/menu.h"
#include "game/shell/startup.h"
#include "plain_decode.h"
#include "platform/headless_platform.h"
#include "platform/window_platform.h"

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

// From creating the window platform (SDL's start included) to the first menu frame's flip.
double window_first_menu_frame() {
  return milliseconds_of([] {
    platform::WindowPlatform window;
    Game g(window);
    startup(g);
    draw_menu_frame(g);
    window.flip();
  });
}

struct Timing {
  const char* what;
  std::vector<double> rounds;
  double best() const { return *std::min_element(rounds.begin(), rounds.end()); }
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::filesystem::current_path(KURVENJAGD_BINARY_DIR);  // data/ and the bundled maps/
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
  Timing first_frame{"first menu frame, window", {}};
  for (int round = 0; round < rounds; ++round) {
    decode.rounds.push_back(milliseconds_of([&] { decode_plainly(jpegs); }));
    headless_load.rounds.push_back(milliseconds_of([&] { load_track_files(headless_game); }));
    if (!display) continue;
    windowed_load.rounds.push_back(window_load(*window_game));
    first_frame.rounds.push_back(window_first_menu_frame());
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
  std::printf("  %-34s %8.1f   (goal <= 120 from the program's start)\n", first_frame.what, first_frame.best());
  return 0;
}
