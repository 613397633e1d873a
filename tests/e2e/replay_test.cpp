// kurvenjagd-replay: the whole game headless from a key script, its outputs and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>

#include "game/state/text_rules.h"
#include "pictures/pictures.h"
#include "replay/replay.h"
#include "support/autopilot.h"
#include "support/game_dir.h"
#include "trackkit/track_picture.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
using test_support::GameDir;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Menu frames 1 and 2, the loading notice 3, the track-loaded screen 4, race frames 5 to 7,
// then one menu frame 8 before the run-out close request ends the game.
const char* const kShortRace = "wait 2\ntap S\nwait 2\ntap Enter\nwait 3\ntap Escape\n";

TEST(Replay, FlipsAreNumberedFromOneAcrossMenuLoadingAndRace) {
  GameDir dir({test_support::track()});
  replay::Options options;
  options.game_dir = dir.root();
  options.script = kShortRace;
  options.trace = dir.root() / "trace.csv";
  const struct {
    long flip;
    const char* shown;
  } kFlips[] = {
      {2, R"(text 860 260 "Rennen Starten" color=255,255,255 alpha=1 rotation=0 font=Font_gross)"},
      {3, R"(text 200 200 "Strecke wird geladen..." color=255,255,255 alpha=1 rotation=0 font=Font_ganzganzgross)"},
      {4, R"(text 200 200 "Strecke geladen" color=255,255,255 alpha=1 rotation=0 font=Font_ganzganzgross)"},
      {5, R"(text 10 12 "Runde: 0" color=255,255,255 alpha=1 rotation=0 font=ZahlenFont)"},
  };
  for (const auto& expected : kFlips)
    options.draws.emplace_back(expected.flip, dir.root() / (std::to_string(expected.flip) + ".txt"));
  options.draws.emplace_back(8, dir.root() / "8.txt");
  ASSERT_EQ(replay::run(options), 0);

  for (const auto& expected : kFlips) {
    const std::vector<std::string> lines = lines_of(dir.read(std::to_string(expected.flip) + ".txt"));
    ASSERT_FALSE(lines.empty()) << "flip " << expected.flip;
    EXPECT_EQ(lines.front().rfind("cls ", 0), 0u) << "flip " << expected.flip;
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected.shown), lines.end()) << "flip " << expected.flip;
  }
  EXPECT_EQ(dir.read("8.txt"), "");  // the menu pass that started the race flips once more, drawing nothing

  const std::vector<std::string> trace = lines_of(dir.read("trace.csv"));
  ASSERT_EQ(trace.size(), 4u);  // race frames 5, 6 and 7
  EXPECT_EQ(trace[0],
            "flip,clock,player_x,player_y,Winkel,Geschwindigkeit,Lenkung,Kamera_x,Kamera_y,Runde,"
            "Naechstes_Kollisionsfeld,Neustart,Aktuelle_Zeit,Letzte_Runde,Beste_Zeit");
  // Clock 1000 + 16 + 17 + 17 + 16 after four flips; the camera eases a fifth of the way
  // from (0, 0); the car stands on the start square, but no lap runs before the first Up.
  EXPECT_EQ(trace[1], "5,1066,388,816,270,0,0,77.5999985,163.199997,1,2,1,0,0,0");
  EXPECT_EQ(trace[3].substr(0, 7), "7,1100,");
}

TEST(Replay, ScreenshotIsThePictureTheFlipShows) {
  auto shoot = [](long flip) {
    GameDir dir({test_support::track()});
    replay::Options options;
    options.game_dir = dir.root();
    options.script = kShortRace;
    options.shots = {{flip, dir.root() / "shot.png"}};
    EXPECT_EQ(replay::run(options), 0);
    return std::make_pair(dir.read("shot.png"), pictures::decode_picture((dir.root() / "shot.png").string()));
  };
  const pictures::Pixels picture = shoot(2).second;
  EXPECT_EQ(picture.width, 1024);
  EXPECT_EQ(picture.height, 768);
  const std::uint8_t* background = picture.at(600, 100);  // the menu background, a solid (60, 90, 60) JPEG
  EXPECT_NEAR(background[0], 60, 6);
  EXPECT_NEAR(background[1], 90, 6);
  EXPECT_NEAR(background[2], 60, 6);
  EXPECT_EQ(shoot(8).first, shoot(7).first);  // flip 8 draws nothing and still shows the last race frame
}

TEST(Replay, CommandLineExitStatuses) {
  const struct {
    const char* script;
    std::vector<std::string> extra_args;
    bool without_car_picture;
    int status;
    const char* message;
  } kCases[] = {
      {kShortRace, {}, false, 0, ""},
      {"wait 10\n", {"--max-flips", "5"}, false, 3, "stopped at flip 5"},
      {"wait 10\n", {}, true, 1, "data/car.png"},
      {"tap S\n\nhold Up\n", {}, false, 2, "line 3"},
      {"", {"--max-flips", "0"}, false, 2, "--max-flips"},
      {"", {"--draws", "page.txt"}, false, 2, "--draws"},
      {"", {"--shot"}, false, 2, "--shot needs a value"},
      {"", {"--speed", "2"}, false, 2, "unknown argument '--speed'"},
      // The game ends with flip 8; a later flip is never shown.
      {kShortRace, {"--draws", "9:late.txt"}, false, 2, "--draws 9: the run ended at flip 8"},
      {"wait 10\n", {"--max-flips", "5", "--shot", "6:late.png"}, false, 2, "--shot 6: the run ended at flip 5"},
      {"wait 10\n", {"--line", "line.png"}, false, 2, "--line: the run raced no track"},
  };
  for (const auto& c : kCases) {
    GameDir dir({test_support::track()});
    dir.write("script.keys", c.script);
    if (c.without_car_picture) fs::remove(dir.root() / "data" / "car.png");
    std::vector<std::string> args{"--game-dir", dir.root().string(), "--script", (dir.root() / "script.keys").string()};
    args.insert(args.end(), c.extra_args.begin(), c.extra_args.end());
    const fs::path before = fs::current_path();
    std::ostringstream out, err;
    EXPECT_EQ(replay::main_with_args(args, out, err), c.status) << c.script << err.str();
    const std::string message = err.str();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), c.status == 0 ? 0 : 1) << message;
    EXPECT_EQ(fs::current_path(), before);
  }
}

TEST(Replay, LinePictureShowsTheDrivenLapThroughEverySquareWithTheTracesTime) {
  GameDir dir({test_support::track()});
  const test_support::RecordedLaps laps = test_support::record_laps(2);  // one whole lap
  replay::Options options;
  options.game_dir = dir.root();
  options.script = laps.script;
  options.trace = dir.root() / "trace.csv";
  options.line = dir.root() / "line.png";
  std::vector<replay::LinePicture> drawn;
  ASSERT_EQ(replay::run(options, &drawn), 0);

  // The lap time as the trace has it: Letzte_Runde of the frame that counted lap 2.
  std::string lap_time;
  for (const std::string& row : lines_of(dir.read("trace.csv"))) {
    std::vector<std::string> columns;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, ',');) columns.push_back(cell);
    if (columns[9] == "2" && lap_time.empty()) lap_time = low_bytes(GetFloat(std::stof(columns[13]), 3));
  }
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].file, options.line);
  EXPECT_EQ(drawn[0].track, "oval");
  EXPECT_EQ(drawn[0].laps, std::vector<std::string>{"Runde 1: " + lap_time + " (beste)"});

  // Against the bare track picture, the line changes the inside of each square.
  const trackkit::TrackPicture bare = trackkit::draw_track_picture("maps/oval");
  const pictures::Pixels line = pictures::decode_picture(options.line.string());
  ASSERT_EQ(line.width, bare.sheet.width());
  const std::vector<std::string> data = lines_of(dir.read("maps/oval/data.txt"));
  for (int k = 0; k < 3; ++k) {
    const auto [left, top] =
        bare.on_sheet(std::stoi(data[std::size_t(5 + 2 * k)]), std::stoi(data[std::size_t(6 + 2 * k)]));
    const int inner = int(150 * bare.scale) - 8;  // inside the outline
    int changed = 0;
    for (int y = 0; y < inner; ++y)
      for (int x = 0; x < inner; ++x) {
        const std::uint8_t* a = line.at(int(left) + 4 + x, int(top) + 4 + y);
        const std::uint8_t* b = bare.sheet.pixels().at(int(left) + 4 + x, int(top) + 4 + y);
        changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 90;
      }
    EXPECT_GT(changed, inner) << "square " << k + 1;  // a line crossing it at least
  }
}

}  // namespace
