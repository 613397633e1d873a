// A frame, menu or race, allocates no memory: everything it draws was loaded before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "game/race/play_game.h"
#include "game/race/track_loader.h"
#include "game/shell/menu.h"
#include "game/shell/startup.h"
#include "platform/key_script.h"
#include "platform/keys.h"
#include "platform/sdl/headless_platform.h"
#include "support/address_sanitizer.h"
#include "support/autopilot.h"
#include "support/game_dir.h"
#include "training/training_menu.h"

using namespace game;

#ifndef KURVENJAGD_ASAN  // the sanitizer brings its own allocator
namespace {
long allocations = 0;
}
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using platform::key::kEscape;
using platform::key::kLeft;
using platform::key::kUp;

TEST(FrameAllocation, MenuAndRaceFramesAllocateNothing) {
  test_support::GameDir dir({test_support::track()});
  platform::HeadlessPlatform p(false);
  Game g(p);
  startup(g);
  read_track_data(g, u"oval");
  fill_tile_grid(g, u"oval");
  load_barrier_picture(g, u"oval");
  g.Neustart = 1;
  p.press_key(kUp);
  auto race_frame = [&] {
    p.key_hit(kEscape);
    p.close_requested();
    race_frame_work(g);
    p.flip();
    p.wait_tick();
  };
  race_frame();  // the HUD's first running time

  allocations = 0;
  for (int frame = 0; frame < 600; ++frame) {
    if (frame == 100) p.press_key(kLeft);
    if (frame == 250) p.release_key(kLeft);
    race_frame();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(g.Runde, 0);

  allocations = 0;
  for (int frame = 0; frame < 10; ++frame) {
    draw_menu_frame(g);
    p.flip();
    p.wait_tick();
  }
  EXPECT_EQ(allocations, 0);
}

// Training's race frames too: its ghost, splits, lap table and the restart that makes the
// best lap the ghost use room taken when the race started.
TEST(FrameAllocation, TrainingRaceFramesAllocateNothing) {
  test_support::GameDir dir({test_support::track()});
  const test_support::RecordedLaps laps = test_support::record_laps(3);
  const std::string prefix = "tap S\nwait 1\ntap Enter\nwait 0\ndown Up\n";
  const std::string ending = "tap Escape\nwait 3\n";
  ASSERT_TRUE(laps.script.starts_with(prefix) && laps.script.ends_with(ending));
  const std::string race = laps.script.substr(prefix.size(), laps.script.size() - prefix.size() - ending.size());
  // The laps, the table held, a restart with the keys the laps started with, the laps again
  // against the best as the ghost, which is switched off and on again.
  const std::string script = laps.script.substr(0, laps.script.size() - ending.size()) +
                             "down 9\nwait 30\nup 9\nup Left\nup Right\nup Down\ndown Up\ntap 8\n" + race +
                             "tap 71\nwait 1\ntap 71\nwait 1\n" + ending + "down Escape\nwait 5\n";
  platform::HeadlessPlatform p(false);
  Game g(p);
  p.set_script(platform::parse_key_script(script));
  startup(g, "Kurvenjagd Training");
  long frames = 0, allocated = 0;
  g.race_frame_done = [&](const Game&) {
    if (++frames == 2) allocations = 0;  // after the first frame's running time
    allocated = allocations;
  };
  training::training_menu_loop(g);
  EXPECT_GT(frames, 400);
  EXPECT_EQ(allocated, 0);
}

}  // namespace
#else
// Said in the test output, so a sanitizer run does not look as if it had checked this.
TEST(FrameAllocation, MenuAndRaceFramesAllocateNothing) {
  GTEST_SKIP() << "runs only in the g++ build: the address sanitizer brings its own operator new";
}
#endif
