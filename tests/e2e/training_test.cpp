// The training program's race is the game's race: the same keys drive the same frames, also
// after a restart, and the best training lap's key script replays to the time it showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/race/cipher.h"
#include "game/race/track_file.h"
#include "game/shell/startup.h"
#include "game/state/text_rules.h"
#include "platform/key_script.h"
#include "platform/sdl/headless_platform.h"
#include "replay/replay.h"
#include "support/autopilot.h"
#include "support/game_dir.h"
#include "trackkit/medals.h"
#include "training/best_laps_file.h"
#include "training/training_menu.h"

namespace {

using test_support::GameDir;

int shown_ms(float seconds) { return trackkit::milliseconds(game::low_bytes(game::GetFloat(seconds, 3))).value(); }

// The lap time of the trace's last frame (Letzte_Runde) as the HUD shows it.
int last_lap_of_trace(const std::string& trace) {
  std::istringstream rows(trace);
  std::string row, last;
  while (std::getline(rows, row))
    if (!row.empty()) last = row;
  std::vector<std::string> columns;
  std::istringstream cells(last);
  for (std::string cell; std::getline(cells, cell, ',');) columns.push_back(cell);
  return shown_ms(std::stof(columns.at(13)));
}

// A race frame's state as the replay runner's trace writes it, from player_x to Letzte_Runde:
// what the keys alone decide (the flip and the clock count the menu's frames too, and
// Beste_Zeit starts from data.txt).
std::string state_of(const game::RaceState& r) {
  return platform::format("%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%d,%d,%.9g,%.9g", r.player_x, r.player_y, r.Winkel,
                          r.Geschwindigkeit, r.Lenkung, r.Kamera_x, r.Kamera_y, r.Runde, r.Naechstes_Kollisionsfeld,
                          r.Neustart, r.Aktuelle_Zeit, r.Letzte_Runde);
}

// The same columns of a trace's rows, up to the frame that counted its last lap.
std::vector<std::string> trace_states(const std::string& trace) {
  std::vector<std::string> states;
  std::size_t last_lap = 0;
  std::istringstream rows(trace);
  std::string row;
  std::getline(rows, row);  // the heading
  for (std::string runde; std::getline(rows, row);) {
    std::vector<std::string> columns;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, ',');) columns.push_back(cell);
    std::string state;
    for (std::size_t c = 2; c <= 13; ++c) state += columns.at(c) + (c < 13 ? "," : "");
    states.push_back(state);
    if (columns.at(9) != runde) last_lap = states.size();
    runde = columns.at(9);
  }
  states.resize(last_lap);
  return states;
}

// Training driven by the script; returns the state after each race frame.
std::vector<std::string> train_with(const std::string& script) {
  platform::HeadlessPlatform p(false);
  game::Game g(p);
  p.set_script(platform::parse_key_script(script + "down Escape\nwait 5\n"));
  game::startup(g, "Kurvenjagd Training");
  std::vector<std::string> states;
  g.race_frame_done = [&](const game::Game& game) { states.push_back(state_of(game)); };
  training::training_menu_loop(g);
  return states;
}

TEST(Training, BestLapReplaysToTheTimeTheGameDrivesWithTheSameKeys) {
  GameDir dir({test_support::track()});
  const test_support::RecordedLaps laps = test_support::record_laps(4);  // three whole laps in the game
  const std::string prefix = "tap S\nwait 1\ntap Enter\nwait 0\ndown Up\n";
  ASSERT_EQ(laps.script.rfind(prefix, 0), 0u);
  const std::string race = laps.script.substr(prefix.size());
  struct Case {
    const char* what;
    std::string script;
    std::size_t frames_before;  // race frames before the run the best lap's script replays
  };
  // Backspace after a short drive puts the car back where a fresh game's race starts: the
  // same keys from there drive the same frames.
  const std::size_t restart_at = 40;
  std::string restarted = prefix;
  for (std::size_t frame = 0; frame < restart_at; ++frame) restarted += "wait 1\n";
  restarted += "tap 8\n" + race;
  const Case cases[] = {{"straight away", laps.script, 0}, {"after a restart", restarted, restart_at}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.root() / "maps/oval/training-best.keys");
    const std::vector<std::string> trained = train_with(c.script);
    const training::BestLaps best = training::parse_best_laps(dir.read("maps/oval/training-best.keys"));
    ASSERT_EQ(best.laps.size(), 3u);
    EXPECT_EQ(best.laps[0].ms, shown_ms(laps.best_time));
    EXPECT_LE(best.laps[0].ms, best.laps[1].ms);
    EXPECT_LE(best.laps[1].ms, best.laps[2].ms);
    EXPECT_EQ(best.laps[0].date, training::today());

    replay::Options options;
    options.game_dir = dir.root();
    options.script = best.script;
    options.trace = dir.root() / "trace.csv";
    ASSERT_EQ(replay::run(options), 0);
    EXPECT_EQ(last_lap_of_trace(dir.read("trace.csv")), best.laps[0].ms);
    const std::vector<std::string> replayed = trace_states(dir.read("trace.csv"));
    ASSERT_GE(trained.size(), c.frames_before + replayed.size());
    for (std::size_t frame = 0; frame < replayed.size(); ++frame)
      ASSERT_EQ(trained[c.frames_before + frame], replayed[frame]) << "race frame " << frame;
  }
}

// A training-best.keys that is no list of laps, a folder, or a link out of the game folder:
// the race runs, its best lap is saved into data.txt as the game saves it, and nothing is
// written through the link or over the folder.
TEST(Training, UnusableBestLapsFileNeitherStopsTheRaceNorLosesTheBestTime) {
  GameDir dir({test_support::track()});
  const test_support::RecordedLaps laps = test_support::record_laps(3);  // two laps in the game
  const std::string no_best_time = dir.read("maps/oval/data.txt");       // the recording leaves it unsaved
  const std::filesystem::path file = dir.root() / "maps/oval/training-best.keys";
  const std::filesystem::path outside = dir.root() / "outside.keys";
  struct Case {
    const char* what;
    std::function<bool()> make;  // false: this system cannot make it
    std::function<void()> check;
  };
  const Case cases[] = {
      {"no list of laps",
       [&] {
         dir.write("maps/oval/training-best.keys", "# Training: schnell\ntap Nonsense\n");
         return true;
       },
       [&] { EXPECT_EQ(training::parse_best_laps(dir.read("maps/oval/training-best.keys")).laps.size(), 2u); }},
      {"a folder", [&] { return std::filesystem::create_directory(file); },
       [&] { EXPECT_TRUE(std::filesystem::is_directory(file)); }},
      {"a link out of the game folder",
       [&] {
         dir.write("outside.keys", "# Training: 9.999 01.01.2026\n");
         std::error_code error;
         std::filesystem::create_symlink(outside, file, error);
         return !error;
       },
       [&] {
         EXPECT_TRUE(std::filesystem::is_symlink(file));
         EXPECT_EQ(dir.read("outside.keys"), "# Training: 9.999 01.01.2026\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file);
    dir.write("maps/oval/data.txt", no_best_time);
    if (!c.make()) continue;
    train_with(laps.script);
    c.check();
    EXPECT_EQ(game::read_best_time(game::read_track("maps/oval").best_time_line), laps.best_time);
  }
}

// The replay runner with --training runs the training program as a player sees it (the
// ghost's label in its drawing), and its race frames are the game's for the same keys.
TEST(Training, TheReplayRunnerReplaysATrainingSessionAsTheGameDrivesIt) {
  GameDir dir({test_support::track()});
  const test_support::RecordedLaps laps = test_support::record_laps(3);
  const auto replayed = [&](bool training) {
    replay::Options options;
    options.game_dir = dir.root();
    options.script = laps.script;
    options.training = training;
    options.trace = dir.root() / "trace.csv";
    options.draws = {{laps.lap_end_flips.back(), dir.root() / "draws.txt"}};
    EXPECT_EQ(replay::run(options), 0);
    return std::pair{trace_states(dir.read("trace.csv")), dir.read("draws.txt")};
  };
  const auto [game_states, game_drawing] = replayed(false);
  const auto [training_states, training_drawing] = replayed(true);
  EXPECT_EQ(game_drawing.find("Geist:"), std::string::npos);
  EXPECT_NE(training_drawing.find("\"Geist: "), std::string::npos);
  ASSERT_FALSE(game_states.empty());
  EXPECT_EQ(training_states, game_states);
}

}  // namespace
