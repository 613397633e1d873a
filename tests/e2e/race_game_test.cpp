// Real laps on a bundled track, through the replay runner: the HUD counts and times them,
// the best time lands in data.txt, and the next game shows it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/race/cipher.h"
#include "game/race/track_loader.h"
#include "game/state/text_rules.h"
#include "platform/files.h"
#include "platform/sdl/headless_platform.h"
#include "platform/test_hooks.h"
#include "replay/replay.h"
#include "support/autopilot.h"
#include "support/game_dir.h"
#include "support/temp_folder.h"

using namespace game;

namespace {

using test_support::GameDir;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(RaceGame, LapsOnABundledTrackAreTimedSavedAndShownNextTime) {
  test_support::TrackSpec waldring = test_support::track("waldring", "Waldring");
  waldring.copy_from = test_support::bundled_track("waldring");
  GameDir dir({waldring});
  // The start lies in square 1: the first crossing starts the race, the next two end
  // two timed laps.
  const test_support::RecordedLaps laps = test_support::record_laps(3);
  ASSERT_EQ(laps.lap_end_flips.size(), 3u);
  ASSERT_GT(laps.best_time, 5.0f);
  const std::string before = dir.read("maps/waldring/data.txt");

  const std::filesystem::path out = dir.root() / "out";
  std::filesystem::create_directories(out);
  replay::Options race;
  race.game_dir = dir.root();
  race.script = laps.script;
  race.trace = out / "trace.csv";
  const long after_last_lap = laps.lap_end_flips[2] + 1;
  race.draws = {{after_last_lap, out / "hud.txt"}};
  ASSERT_EQ(replay::run(race), 0);

  // The HUD shows a completed lap from the frame after it.
  const std::string hud = test_support::read_bytes(out / "hud.txt");
  const std::string best = low_bytes(GetFloat(laps.best_time, 3));
  EXPECT_TRUE(contains(hud, "\"Runde: 3\"")) << hud;
  EXPECT_TRUE(contains(hud, "\"Beste Zeit: " + best + "\"")) << hud;
  EXPECT_TRUE(contains(hud, "\"Letzte Runde: ")) << hud;

  // Only the best-time line of the track file changed, and it reads back exactly.
  const std::string after = dir.read("maps/waldring/data.txt");
  EXPECT_NE(after, before);
  EXPECT_EQ(after.substr(0, after.rfind("\r\n", after.size() - 3)),
            before.substr(0, before.rfind("\r\n", before.size() - 3)));
  platform::HeadlessPlatform p(false);
  Game g(p);
  read_track_data(g, u"waldring");
  EXPECT_EQ(g.Beste_Zeit, laps.best_time);

  // A new game: the first race frame shows the stored best time.
  replay::Options again;
  again.game_dir = dir.root();
  again.script = "tap S\nwait 1\ntap Enter\nwait 2\ntap Escape\n";
  again.draws = {{3, out / "first_frame.txt"}};  // menu frame, loading notice, then the race
  ASSERT_EQ(replay::run(again), 0);
  const std::string first_frame = test_support::read_bytes(out / "first_frame.txt");
  EXPECT_TRUE(contains(first_frame, "\"Beste Zeit: " + best + "\"")) << first_frame;
  EXPECT_TRUE(contains(first_frame, "\"Aktuelle Zeit: ?\"")) << first_frame;
}

// The trace's rows split into races: a gap in the flip numbers is the menu in between.
std::vector<std::vector<std::vector<std::string>>> races_of(const std::string& trace) {
  std::vector<std::vector<std::vector<std::string>>> races;
  std::istringstream in(trace);
  std::string line;
  std::getline(in, line);  // the header
  long previous_flip = -10;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    const long flip = std::stol(cells[0]);
    if (flip != previous_flip + 1) races.emplace_back();
    races.back().push_back(cells);
    previous_flip = flip;
  }
  return races;
}

// Every race starts waiting for the start/finish square the car stands in, whatever
// square the race before ended waiting for: the second race times its first lap too.
TEST(RaceGame, EveryRaceOfARunTimesItsFirstLap) {
  test_support::TrackSpec waldring = test_support::track("waldring", "Waldring");
  waldring.copy_from = test_support::bundled_track("waldring");
  GameDir dir({waldring});
  const test_support::RecordedLaps laps = test_support::record_laps(2);  // the start, then one timed lap
  replay::Options options;
  options.game_dir = dir.root();
  // Keys still held at the end of the first race are let go, so the second presses them anew.
  options.script = laps.script + "up Up\nup Left\nup Right\nup Down\n" + laps.script;
  options.trace = dir.root() / "trace.csv";
  ASSERT_EQ(replay::run(options), 0);
  const auto races = races_of(dir.read("trace.csv"));
  ASSERT_EQ(races.size(), 2u);
  for (const auto& race : races) {
    // Columns: Runde 9, Naechstes_Kollisionsfeld 10, Letzte_Runde 13.
    EXPECT_EQ(race.front()[9], "1") << "the start counts as the first crossing";
    EXPECT_EQ(race.back()[9], "2");
    EXPECT_NE(race.back()[13], "0") << "the lap was timed";
  }
  // The same keys drive the same lap; the 16/17 ms pacing may shift its time by a millisecond.
  EXPECT_NEAR(std::stod(races[1].back()[13]), std::stod(races[0].back()[13]), 0.0011);
}

// A best lap whose save failed (here: a full disk) is still the best time of the next
// race on that track, for as long as the game runs.
TEST(RaceGame, ABestLapThatCouldNotBeSavedStaysForTheRun) {
  test_support::TrackSpec waldring = test_support::track("waldring", "Waldring");
  waldring.copy_from = test_support::bundled_track("waldring");
  GameDir dir({waldring});
  const test_support::RecordedLaps laps = test_support::record_laps(2);
  const std::string before = dir.read("maps/waldring/data.txt");
  platform::test_hooks::fail_next_write_after(0);
  replay::Options options;
  options.game_dir = dir.root();
  // The race, a key for the error screen, then the same track again.
  options.script = laps.script + "tap Enter\nwait 2\nup Up\nup Left\nup Right\nup Down\n" +
                   "tap S\nwait 1\ntap Enter\nwait 3\ntap Escape\nwait 2\n";
  options.trace = dir.root() / "trace.csv";
  ASSERT_EQ(replay::run(options), 0);
  const auto races = races_of(dir.read("trace.csv"));
  ASSERT_EQ(races.size(), 2u);
  EXPECT_NEAR(std::stod(races[1].front()[14]), double(laps.best_time), 1e-4);  // Beste_Zeit
  EXPECT_NE(dir.read("maps/waldring/data.txt"), before) << "saved when the disk had room again";
}

// data.txt of a track with its tyre barriers left out.
std::string without_barriers(const std::string& data) {
  std::vector<std::string> lines;
  std::istringstream in(data);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const int barriers = std::stoi(lines[11]);
  lines[11] = "0\r";
  lines.erase(lines.begin() + 12, lines.begin() + 12 + 2 * barriers);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  return bytes;
}

// A driver who steers straight from square to square, over the grass, meets the tyre
// walls on every bundled track and crawls through them: the lap takes at least twice as
// long as the same straight lines with nothing in the way.
TEST(RaceGame, CuttingAcrossTheGrassDoesNotPay) {
  for (const char* folder : {"waldring", "hafenkurs", "alpenschleife"}) {
    float lap[2] = {0, 0};  // without, with the walls
    for (const bool walls : {false, true}) {
      test_support::TrackSpec spec = test_support::track(folder, folder);
      spec.copy_from = test_support::bundled_track(folder);
      GameDir dir({spec});
      const std::string data = std::string("maps/") + folder + "/data.txt";
      if (!walls) dir.write(data, without_barriers(dir.read(data)));
      lap[walls] = test_support::record_laps(2).best_time;  // the start, then one timed lap
    }
    ASSERT_GT(lap[0], 1.0f) << folder;
    EXPECT_GE(lap[1], 2 * lap[0]) << folder;
  }
}

}  // namespace
