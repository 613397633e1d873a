// Files from other players: a catalogue or track that tries to reach outside maps/, numbers
// that would overflow or never read back, pictures sized to eat the machine, and a
// termination signal in the middle of a race.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "game/race/cipher.h"
#include "game/race/folder_name.h"
#include "game/state/text_rules.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "platform/sdl/headless_platform.h"
#include "platform/test_hooks.h"
#include "replay/replay.h"
#include "support/game_dir.h"
#include "support/replayed.h"
#include "support/temp_folder.h"
#include "trackkit/check.h"
#include "trackkit/times.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
using test_support::GameDir;
using test_support::shows;
using test_support::track;

// Every file below `dir` with its bytes.
std::map<std::string, std::string> snapshot(const GameDir& dir, const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir.root() / folder))
    files[entry.path().string()] = dir.read(fs::relative(entry.path(), dir.root()).string());
  return files;
}

// The default data.txt with LF line ends: a save-back would rewrite it with CR LF.
std::string lf_data(int width, int height) {
  std::string bytes;
  for (const std::string& line : GameDir::default_data(width, height)) bytes += line + "\n";
  return bytes;
}

TEST(FolderNames, OnlyNamesOfFoldersDirectlyInsideMapsAreUsed) {
  for (const char* refused : {"", ".", "..", "...", ". .", "../victim", "../../x", "/etc", "a/b", "a\\b", "..\\x",
                              "C:x", "hafenkurs.", "wald ", "x..", "x. "})
    EXPECT_NE(folder_name_problem(refused), "") << refused;
  for (const char* used : {"..x", " .x", "a.b", "Nordschleife \xE4"}) EXPECT_EQ(folder_name_problem(used), "") << used;
}

TEST(FolderNames, ACatalogueEntryLeadingOutsideMapsIsShownButNeverOpened) {
  GameDir dir({track("oval")});
  fs::copy(dir.root() / "maps/oval", dir.root() / "victim");
  dir.write("victim/data.txt", lf_data(1000, 800));
  dir.write("maps/maps.txt", "2\r\n99\r\noval\r\nOval\r\n../victim\r\nOpfer\r\n");
  const auto before = snapshot(dir, "victim");

  // The menu keeps the entry with a placeholder; starting it shows the error screen.
  const auto draws = test_support::replay_draws(dir, "tap Right\nwait 1\ntap S\nwait 2\ntap Enter\nwait 2\n", 6);
  EXPECT_TRUE(shows(draws[2], "rect 80 460 300 300 color=40,40,40"));
  EXPECT_TRUE(shows(draws[2], "\"Opfer\""));
  bool error_shown = false;
  for (const auto& frame : draws)
    error_shown |=
        shows(frame, "\"maps/maps.txt: line 5: the folder name \\\"../victim\\\" is no folder inside maps/\"");
  EXPECT_TRUE(error_shown);

  // The track kit reports the line and reads nothing there either.
  const std::vector<trackkit::Problem> problems = trackkit::check_maps("maps");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "maps/maps.txt");
  EXPECT_EQ(problems[0].line, 5);
  const std::vector<trackkit::TrackTime> times = trackkit::track_times("maps");
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times[1].best, "?");

  EXPECT_EQ(snapshot(dir, "victim"), before);
}

TEST(BestTimes, ANonFiniteBestTimeCountsAsNoneAndIsNeverSaved) {
  for (const char16_t* text : {u"1e39", u"-1e39", u"nan"})
    EXPECT_EQ(read_best_time(code(text, kBestTimePassword)), 0.0f) << low_bytes(text);
  EXPECT_EQ(best_time_line(INFINITY), u"");
  EXPECT_EQ(best_time_line(NAN), u"");

  test_support::TrackSpec oval = track("oval");
  oval.data_lines = GameDir::default_data(1000, 800);
  oval.data_lines.back() = low_bytes(code(u"1e39", kBestTimePassword));
  GameDir dir({oval});
  const auto draws = test_support::replay_draws(dir, "tap S\nwait 1\ntap Enter\nwait 2\ntap Escape\nwait 1\n", 3);
  EXPECT_TRUE(shows(draws[3], "\"Beste Zeit: -\""));
  // Saved as no best time, which reads back as such.
  const std::string saved = dir.read("maps/oval/data.txt");
  const std::size_t last = saved.rfind("\r\n", saved.size() - 3) + 2;
  EXPECT_EQ(latin1(saved.substr(last, saved.size() - 2 - last)), latin1(low_bytes(best_time_line(0))));
}

// A JPEG that declares `height` rows but holds the data of 16: a few hundred bytes.
std::string forged_tall_jpeg(const std::string& path, int height) {
  test_support::write_solid_picture(path, 16, 16, 200, 30, 30);
  std::string bytes = test_support::read_bytes(path);
  const std::size_t frame = bytes.find("\xff\xc0");
  bytes[frame + 5] = char(height >> 8);
  bytes[frame + 6] = char(height & 0xff);
  return bytes;
}

TEST(Pictures, APictureLargerThanItsUseIsRefusedByName) {
  GameDir dir({track("oval")});
  const std::string forged = forged_tall_jpeg((dir.root() / "tall.jpg").string(), 36368);
  ASSERT_LT(forged.size(), 1000u);
  dir.write("data/car.png", forged);
  replay::Options options;
  options.game_dir = dir.root();
  options.script = "wait 5\n";
  try {
    replay::run(options);
    ADD_FAILURE() << "the forged car was loaded";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.path(), "data/car.png");
    EXPECT_EQ(error.problem(), "16 x 36368 pixels; this picture may be at most 1024 x 1024");
  }

  // A tile past its limit stops the track with the tile named, like any broken tile.
  test_support::write_solid_picture((dir.root() / "data/car.png").string(), 17, 33, 220, 30, 30);
  test_support::write_solid_picture((dir.root() / "maps/oval/map2-01-01.jpg").string(), 401, 200, 9, 9, 9);
  const auto draws = test_support::replay_draws(dir, "tap S\nwait 1\ntap Enter\nwait 2\n", 3);
  EXPECT_TRUE(shows(draws[2], "maps/oval/map2-01-01.jpg: 401 x 200 pixels; this picture may be at most 400 x 400"));
}

TEST(Pictures, DecodedPicturesStayWithinTheBudget) {
  GameDir dir({track("oval")});
  platform::HeadlessPlatform p(false);
  p.open_window();
  const std::size_t one = 300 * 300 * 4;
  platform::test_hooks::set_picture_budget(3 * one + 100);
  struct UsualBudgetAfter {
    ~UsualBudgetAfter() { platform::test_hooks::set_picture_budget(platform::Platform::kPictureBudget); }
  } usual_budget_after;
  std::vector<platform::ImagePtr> kept;
  for (int n = 0; n < 3; ++n) kept.push_back(p.load_image("maps/oval/map_mini.jpg", 600));
  try {
    p.load_image("maps/oval/map_mini.jpg", 600);
    ADD_FAILURE() << "a fourth picture fit";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.path(), "maps/oval/map_mini.jpg");
    EXPECT_EQ(error.problem(), "300 x 300 pixels; with it the pictures loaded would take more than 1 MiB");
  }
  kept.pop_back();  // a released picture gives its room back
  EXPECT_NO_THROW(p.load_image("maps/oval/map_mini.jpg", 600));
}

// A termination signal ends the race with its save-back and then the game; the close
// button only ends the race.
TEST(Termination, EndsTheRaceWithItsSaveBackAndThenTheGame) {
  struct Case {
    const char* name;
    std::string script;
    int status;  // 0: the game ended by itself; 3: it was still running at the last flip
  };
  const Case cases[] = {
      {"in a race", "tap S\nwait 1\ntap Enter\ndown Up\nwait 30\nterminate\nwait 1000\n", 0},
      {"on the track-loaded screen", "tap S\nwait 1\nterminate\nwait 1000\n", 0},
      {"close button in a race", "tap S\nwait 1\ntap Enter\ndown Up\nwait 30\nclose\nwait 1000\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDir dir({track("oval")});
    dir.write("maps/oval/data.txt", lf_data(1000, 800));
    replay::Options options;
    options.game_dir = dir.root();
    options.script = c.script;
    options.max_flips = 300;
    EXPECT_EQ(replay::run(options), c.status);
    EXPECT_NE(dir.read("maps/oval/data.txt").find("\r\n"), std::string::npos);  // saved back
  }
}

}  // namespace
