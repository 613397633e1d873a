// How fast the largest bundled track loads, against what one core needs just to decode
// its pictures. All timings come from the same rounds, one after the other, so a busy
// machine slows each of them alike and the ratios stay meaningful. The window timings
// need a display (DISPLAY); without one they are skipped.
//
// Run from anywhere: build/benchmarks/track_loading [rounds]
//
// A player meets the first load of a process, so every game load runs in a fresh process:
// the benchmark starts itself again (--fresh-process-since), linking the same libraries
// as the game, and that process times its first load (cold) and the ones after (warm). In
// the window it first times the menu's first frame from the program's start, step by step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/race/loading_screens.h"
#include "game/race/track_loader.h"
#include "game/shell/menu.h"
#include "game/shell/startup.h"
#include "plain_decode.h"
#include "platform/sdl/headless_platform.h"
#include "platform/sdl/window_platform.h"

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

// Minor page faults of this whole process so far, from Linux's /proc (0 elsewhere). Each is
// a first touch of memory; unlike a time, the count does not depend on how busy the
// machine is.
long minor_faults() {
  std::string line;
  std::getline(std::ifstream("/proc/self/stat"), line);
  const std::size_t name_end = line.rfind(')');  // the program's name may hold spaces
  if (name_end == std::string::npos) return 0;
  std::istringstream fields(line.substr(name_end + 1));
  std::string field;
  for (int number = 3; number <= 10; ++number) fields >> field;  // field 10 is minflt
  return std::atol(field.c_str());
}

double milliseconds_since(Clock::rep since) {
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch() - Clock::duration(since)).count();
}

// What a fresh process measures: its first load of the track (cold, what a player meets)
// and the best of the loads after it (warm); in the window also each step of the game's
// start in milliseconds from the parent's clock read just before it started the process
// (the clock is the machine's, not the process's).
struct FreshProcess {
  double cold = 0, warm = 0;
  long cold_faults = 0, warm_faults = 0;  // minor page faults during the loads
  double cold_cpu = 0, warm_cpu = 0;      // CPU milliseconds of all the process's threads
  double main_entered = 0, sdl_started = 0, startup_done = 0, first_frame = 0;
};

constexpr int kWarmLoads = 3;
constexpr int kMenuFramesBeforeRace = 60;  // a second

// The process's CPU time in milliseconds: on Linux std::clock counts every thread's.
double cpu_milliseconds() { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; }

template <typename Load>
void time_cold_and_warm(FreshProcess& times, Load load) {
  for (int round = 0; round <= kWarmLoads; ++round) {
    const long faults_before = minor_faults();
    const double cpu_before = cpu_milliseconds();
    const double milliseconds = load();
    const long faults = minor_faults() - faults_before;
    const double cpu = cpu_milliseconds() - cpu_before;
    if (round == 0) {
      times.cold = milliseconds, times.cold_faults = faults, times.cold_cpu = cpu;
    } else if (round == 1) {
      times.warm = milliseconds, times.warm_faults = faults, times.warm_cpu = cpu;
    } else {
      times.warm = std::min(times.warm, milliseconds);
      times.warm_faults = std::min(times.warm_faults, faults);
      times.warm_cpu = std::min(times.warm_cpu, cpu);
    }
  }
}

// The child's side: the first loads of a fresh process, headless or in the window after
// the game's own start. Writes the times of FreshProcess to OUT.
int fresh_process_child(Clock::rep since, const std::string& where, const char* out) {
  FreshProcess times{};
  times.main_entered = milliseconds_since(since);
  if (where == "headless") {
    platform::HeadlessPlatform headless(false);
    Game g(headless);
    time_cold_and_warm(times, [&] { return milliseconds_of([&] { load_track_files(g); }); });
  } else {
    platform::WindowPlatform window;
    times.sdl_started = milliseconds_since(since);
    Game g(window);
    startup(g);
    times.startup_done = milliseconds_since(since);
    draw_menu_frame(g);
    window.flip();
    times.first_frame = milliseconds_since(since);
    // A player looks at the menu for a while before a race starts, as the outside
    // benchmark does; the game uses that time to get the race's memory ready.
    for (int frame = 0; frame < kMenuFramesBeforeRace; ++frame) {
      draw_menu_frame(g);
      window.flip();
    }
    time_cold_and_warm(times, [&] { return window_load(g); });
  }
  std::ofstream(out) << times.cold << ' ' << times.warm << ' ' << times.main_entered << ' ' << times.sdl_started << ' '
                     << times.startup_done << ' ' << times.first_frame << ' ' << times.cold_faults << ' '
                     << times.warm_faults << ' ' << times.cold_cpu << ' ' << times.warm_cpu << '\n';
  return 0;
}

// Starts this program again as a fresh process that loads the track headless or in the window.
FreshProcess fresh_process(const std::string& self, const std::string& where) {
  const std::string out = (std::filesystem::temp_directory_path() / "kurvenjagd-fresh-process.txt").string();
  const std::string command = '"' + self + "\" --fresh-process-since " +
                              std::to_string(Clock::now().time_since_epoch().count()) + ' ' + where + " \"" + out + '"';
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the fresh process failed: " + command);
  FreshProcess times{};
  std::ifstream(out) >> times.cold >> times.warm >> times.main_entered >> times.sdl_started >> times.startup_done >>
      times.first_frame >> times.cold_faults >> times.warm_faults >> times.cold_cpu >> times.warm_cpu;
  std::filesystem::remove(out);
  return times;
}

struct Timing {
  const char* what;
  std::vector<double> rounds;
  std::vector<long> faults;  // for the game's loads: minor page faults of each round's load
  std::vector<double> cpu;   // and its CPU milliseconds
  double best() const { return *std::min_element(rounds.begin(), rounds.end()); }
  double worst() const { return *std::max_element(rounds.begin(), rounds.end()); }
  void add(double milliseconds, long page_faults, double cpu_milliseconds) {
    rounds.push_back(milliseconds);
    faults.push_back(page_faults);
    cpu.push_back(cpu_milliseconds);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string self = std::filesystem::absolute(argv[0]).string();
  std::filesystem::current_path(KURVENJAGD_BINARY_DIR);  // data/ and the bundled maps/
  if (argc == 5 && std::string(argv[1]) == "--fresh-process-since")
    return fresh_process_child(Clock::rep(std::stoll(argv[2])), argv[3], argv[4]);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const bool display = std::getenv("DISPLAY") != nullptr && *std::getenv("DISPLAY") != '\0';

  int width = 0, height = 0;
  const std::vector<std::string> jpegs = distinct_jpeg_pictures(width, height);

  Timing decode{"plain libjpeg decode, one thread", {}, {}, {}};
  Timing headless_cold{"game load, headless, cold", {}, {}, {}};
  Timing headless_warm{"game load, headless, warm", {}, {}, {}};
  Timing window_cold{"game load, window, cold", {}, {}, {}};
  Timing window_warm{"game load, window, warm", {}, {}, {}};
  std::vector<FreshProcess> window_runs;
  for (int round = 0; round < rounds; ++round) {
    const double cpu_before = cpu_milliseconds();
    const double decoding = milliseconds_of([&] { decode_plainly(jpegs); });
    decode.add(decoding, 0, cpu_milliseconds() - cpu_before);
    const FreshProcess headless = fresh_process(self, "headless");
    headless_cold.add(headless.cold, headless.cold_faults, headless.cold_cpu);
    headless_warm.add(headless.warm, headless.warm_faults, headless.warm_cpu);
    if (!display) continue;
    window_runs.push_back(fresh_process(self, "window"));
    const FreshProcess& window = window_runs.back();
    window_cold.add(window.cold, window.cold_faults, window.cold_cpu);
    window_warm.add(window.warm, window.warm_faults, window.warm_cpu);
  }

  std::printf("Alpenschleife, %d x %d: %zu distinct JPEG pictures (tiles and filler) + the barrier PNG\n", width,
              height, jpegs.size());
  std::printf(
      "best of %d rounds, milliseconds (cold: a fresh process's first load; warm: the best of its next %d;\n"
      "CPU: the range over the rounds of the milliseconds all the process's threads ran):\n",
      rounds, kWarmLoads);
  const double base = decode.best();
  const auto [least_decode, highest_decode] = std::minmax_element(decode.cpu.begin(), decode.cpu.end());
  std::printf("  %-34s %8.1f   (slowest round %.1f, CPU %.0f ... %.0f)\n", decode.what, base, decode.worst(),
              *least_decode, *highest_decode);
  const auto print_load = [base](const Timing& load, const char* goal) {
    std::printf("  %-34s %8.1f   ratio %.2f%s\n", load.what, load.best(), load.best() / base, goal);
    const auto [fewest, most] = std::minmax_element(load.faults.begin(), load.faults.end());
    const auto [least, highest] = std::minmax_element(load.cpu.begin(), load.cpu.end());
    std::printf("  %-34s %8s   slowest round %.1f, page faults %ld ... %ld, CPU %.0f ... %.0f\n", "", "", load.worst(),
                *fewest, *most, *least, *highest);
  };
  print_load(headless_cold, " (goal <= 0.8)");
  print_load(headless_warm, "");
  if (!display) {
    std::printf("  window timings skipped: no display (set DISPLAY, e.g. under Xvfb)\n");
    return 0;
  }
  print_load(window_cold, " (goal <= 1.2)");
  print_load(window_warm, "");
  const FreshProcess fastest = *std::min_element(window_runs.begin(), window_runs.end(),
                                                 [](auto& a, auto& b) { return a.first_frame < b.first_frame; });
  std::printf("  %-34s %8.1f   (goal <= 120 from the program's start)\n", "first menu frame, window",
              fastest.first_frame);
  std::printf("    of which: to main %.1f, SDL started %.1f, window, fonts and pictures %.1f, first frame %.1f\n",
              fastest.main_entered, fastest.sdl_started - fastest.main_entered,
              fastest.startup_done - fastest.sdl_started, fastest.first_frame - fastest.startup_done);
  return 0;
}
