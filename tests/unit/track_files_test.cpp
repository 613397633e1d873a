// Reading a track folder and writing its best time back.
#include <gtest/gtest.h>

#include <limits>

#include "game/race/cipher.h"
#include "game/race/save_back.h"
#include "game/race/track_file.h"
#include "game/race/track_loader.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/sdl/headless_platform.h"
#include "platform/test_hooks.h"
#include "platform/utf8_path.h"
#include "support/game_dir.h"
#include "support/temp_folder.h"

using namespace game;

namespace {

using test_support::GameDir;

// Each test gets a fresh headless platform and a Game on it; the GameDir made inside each test
// supplies the files.
struct TrackFiles : ::testing::Test {
  platform::HeadlessPlatform p{false};
  Game g{p};
};

TEST_F(TrackFiles, ReadsEveryLineByPosition) {
  test_support::TrackSpec spec = test_support::track();
  spec.data_lines = {"  2000abc", "1000", "1500.5", "1,5", "2.5e2", "-5", "$ff", "%101", "+",
                     "",          "7",    "2",      "10",  "20",    "30", "40",  ""};
  GameDir dir({spec});
  read_track_data(g, u"oval");
  EXPECT_EQ(g.mapwidth, 2000);
  EXPECT_EQ(g.mapheight, 1000);
  EXPECT_EQ(g.player_x, 1500.5f);
  EXPECT_EQ(g.player_y, 1.0f);
  EXPECT_EQ(g.Winkel, 250.0f);
  // '+' and an empty line both read as 0 by text_to_int's rules, and $ff as 255.
  EXPECT_EQ(g.Area, (std::array<Corner, 3>{{{-5, 255}, {5, 0}, {0, 7}}}));
  EXPECT_EQ(g.ReifenKoordinate, (std::vector<Corner>{{10, 20}, {30, 40}}));
  EXPECT_EQ(g.Beste_Zeit, 0.0f);
}

TEST_F(TrackFiles, NoBarriersMakeLineThirteenTheBestTime) {
  test_support::TrackSpec spec = test_support::track();
  // Keeping the first 11 lines and setting the count to 0 makes the next line, the 13th, the best
  // time.
  auto lines = GameDir::default_data(1000, 800);
  lines.resize(11);
  lines.push_back("0");
  lines.push_back(low_bytes(best_time_line(61.234f)));
  spec.data_lines = lines;
  GameDir dir({spec});
  g.ReifenKoordinate = {{10, 20}};  // from the track raced before
  read_track_data(g, u"oval");
  // The earlier track's barriers are cleared, not kept.
  EXPECT_TRUE(g.ReifenKoordinate.empty());
  EXPECT_EQ(g.Beste_Zeit, 61.234f);
}

TEST_F(TrackFiles, RejectsDataTheGridOrTheLineBufferCannotHold) {
  // Width and height must lie in 0 ... 5199 and the barrier count in 0 ... 993; the error names
  // the data file and the 1-based line.
  const struct {
    int line;  // 0-based line to replace
    std::string value;
    std::string problem;
  } cases[] = {
      {0, "5200", "line 1: width 5200 is outside 0 ... 5199"},
      {1, "-1", "line 2: height -1 is outside 0 ... 5199"},
      {11, "-1", "line 12: -1 barriers, the file holds 0 ... 993"},
      {11, "994", "line 12: 994 barriers, the file holds 0 ... 993"},
  };
  for (const auto& c : cases) {
    test_support::TrackSpec spec = test_support::track();
    spec.data_lines = GameDir::default_data(1000, 800);
    spec.data_lines[std::size_t(c.line)] = c.value;
    GameDir dir({spec});
    try {
      read_track_data(g, u"oval");
      // ADD_FAILURE rather than FAIL, so the remaining cases still run.
      ADD_FAILURE() << c.problem;
    } catch (const platform::FileError& error) {
      EXPECT_EQ(error.path(), "maps/oval/data.txt");
      EXPECT_EQ(error.problem(), c.problem);
    }
  }
}

TEST(TrackFile, WhatTheWriterWritesReadsBackAsTheSameTrack) {
  const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  // The first track carries a best-time line as the save-back stores it, so the writer must pass
  // that line through unchanged.
  const Track tracks[] = {
      {2000,
       1000,
       {1500.5f, 0.1f},
       359.99f,
       {{{-5, 255}, {5, 0}, {0, 7}}},
       {{10, 20}, {30, 40}},
       latin1(low_bytes(best_time_line(61.234f)))},  // as the save-back stores it
      // Floats whose shortest text is long or has no fraction, corners at the ends of int.
      {0, kLargestTrackSide, {16777216.0f, 3.4e38f}, -1e-7f, {{{least, most}, {most, least}, {0, 0}}}, {}, u""},
  };
  test_support::TempFolder temp{"kurvenjagd-track-file"};
  const std::string folder = platform::utf8_string(temp.folder());
  for (const Track& track : tracks) {
    // track_text writes the file; read_track reads it back from the same folder.
    platform::replace_file(data_file_path(folder), track_text(track));
    const Track read = read_track(folder);
    EXPECT_EQ(read, track) << track_text(track);
    // Checked on its own as well, so a difference in the stored best-time line is reported
    // plainly.
    EXPECT_EQ(read.best_time_line, track.best_time_line);
  }
}

TEST_F(TrackFiles, GridFillPlacesTilesBehindFourFillerCells) {
  struct Case {
    int width, height, last_column, last_row;
  };
  // Each case gives where the filled cells end; every cell past last_column or last_row must stay
  // null.
  for (const Case& c : {Case{2000, 1000, 34, 29}, Case{1999, 1000, 33, 29}, Case{5199, 400, 49, 26}}) {
    test_support::TrackSpec spec = test_support::track();
    spec.width = c.width;
    spec.height = c.height;
    GameDir dir({spec});
    // Nulls every cell first so the check can tell filled cells from untouched ones.
    for (auto& column : g.Map) column.fill(nullptr);
    read_track_data(g, u"oval");
    fill_tile_grid(g, u"oval");
    for (int column = 0; column < game::kGridSize; ++column)
      for (int row = 0; row < game::kGridSize; ++row) {
        const auto& cell = g.Map[std::size_t(column)][std::size_t(row)];
        const bool filled = column <= c.last_column && row <= c.last_row;
        ASSERT_EQ(cell != nullptr, filled) << c.width << ": " << column << "," << row;
        if (!filled) continue;
        // A cell holds a tile when it lies in columns 4 ... width/200+3 and rows 4 ...
        // height/200+3; width 1999 gives 1999/200+3 = 12, so tile columns 4 to 12.
        const bool tile = column >= 4 && column <= c.width / 200 + 3 && row >= 4 && row <= c.height / 200 + 3;
        char expected[64];
        // Tile names count from 00 at grid cell 4, two digits for the column and two for the row.
        std::snprintf(expected, sizeof expected, "maps/oval/map2-%02d-%02d.jpg", column - 4, row - 4);
        ASSERT_EQ(cell->path, tile ? expected : "maps/oval/default.jpg") << column << "," << row;
      }
    // One decoded filler picture serves every filler cell.
    EXPECT_EQ(g.Map[0][0], g.Map[c.last_column][c.last_row]);
  }
}

TEST_F(TrackFiles, AMissingTileNamesItsFile) {
  GameDir dir({test_support::track()});
  // The tile for grid column 5, row 6; fill_tile_grid must throw naming it.
  std::filesystem::remove("maps/oval/map2-01-02.jpg");
  read_track_data(g, u"oval");
  try {
    fill_tile_grid(g, u"oval");
    FAIL();
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.path(), "maps/oval/map2-01-02.jpg");
  }
}

TEST_F(TrackFiles, SaveBackKeepsTheLinesBeforeTheBestTimeAndWritesCrLf) {
  test_support::TrackSpec spec = test_support::track();
  GameDir dir({spec});
  std::string lf_file;
  // A file with LF line ends, as a hand edit might leave it.
  for (const std::string& line : GameDir::default_data(1000, 800)) lf_file += line + "\n";
  dir.write("maps/oval/data.txt", lf_file);
  read_track_data(g, u"oval");

  save_best_time(g, u"oval");
  std::string expected;
  const auto lines = GameDir::default_data(1000, 800);
  // Every line but the last, the empty best-time line, comes back with CRLF, then the stored best
  // time.
  for (std::size_t n = 0; n + 1 < lines.size(); ++n) expected += lines[n] + "\r\n";
  // Beste_Zeit is still 0, read from the empty best-time line.
  const std::string stored_zero = low_bytes(best_time_line(0));
  EXPECT_EQ(dir.read("maps/oval/data.txt"), expected + stored_zero + "\r\n");

  // Without its empty best-time line the file still keeps every barrier corner.
  lf_file.resize(lf_file.size() - 1);
  dir.write("maps/oval/data.txt", lf_file);
  save_best_time(g, u"oval");
  EXPECT_EQ(dir.read("maps/oval/data.txt"), expected + stored_zero + "\r\n");

  // Lines after the best-time line, which nothing reads, do not stop the save: they go.
  dir.write("maps/oval/data.txt", expected + stored_zero + "\r\n" + std::string(3000, '\n') + "x\r\n");
  save_best_time(g, u"oval");
  EXPECT_EQ(dir.read("maps/oval/data.txt"), expected + stored_zero + "\r\n");

  g.Beste_Zeit = 42.125f;  // a second save replaces only the best-time line
  save_best_time(g, u"oval");
  read_track_data(g, u"oval");
  EXPECT_EQ(g.Beste_Zeit, 42.125f);
  // The barrier corner read back shows the lines before the best time survived both saves.
  EXPECT_EQ(g.ReifenKoordinate.size(), 1u);
}

TEST_F(TrackFiles, AFailedSaveLeavesTheOldFileAsItWas) {
  GameDir dir({test_support::track()});
  g.Beste_Zeit = 30.5f;
  // A first save fixes the contents the failed save must leave.
  save_best_time(g, u"oval");
  const std::string before = dir.read("maps/oval/data.txt");
  g.Beste_Zeit = 12.75f;
  // The next write fails after 20 bytes; save_best_time must throw and the file must still hold
  // the earlier best time.
  platform::test_hooks::fail_next_write_after(20);
  EXPECT_THROW(save_best_time(g, u"oval"), platform::FileError);
  EXPECT_EQ(dir.read("maps/oval/data.txt"), before);
}

}  // namespace
