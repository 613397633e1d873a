// The editor's ideal line (F6): the solver's lap on the track as placed, searched on a
// worker, with the stretches it runs on grass; and a search stopped when the editor closes.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "editor/track_document.h"
#include "editor/window/ideal_line.h"
#include "game/state/track_format.h"
#include "par/par_command.h"
#include "pictures/pictures.h"
#include "platform/game_folder.h"
#include "support/game_dir.h"

namespace {

namespace fs = std::filesystem;
// Passed as both of the document's trailing arguments in every test here.
constexpr int kStack = 28;

// Square 1 has its corner at (100, 400); the start at (175, 475) lies inside it, where the lap
// begins and, for the flying lap, ends.
editor::Placed three_squares() {
  editor::Placed placed;
  placed.start = editor::Start{175, 475, 270};
  placed.squares = {{100, 400}, {500, 50}, {800, 600}};
  return placed;
}

// Polls every 20 ms, at most 6000 times (about two minutes), so a search that never finishes fails
// the caller's ASSERT_TRUE instead of hanging the test.
std::optional<editor::IdealLine> wait_for(editor::IdealLineSearch& search) {
  for (int i = 0; i < 6000; ++i) {
    if (std::optional<editor::IdealLine> line = search.take()) return line;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

TEST(IdealLine, FollowsTheLapAndMarksGrassButNotAsphalt) {
  const struct {
    const char* ground;
    int r, g, b;
    bool on_grass;
  } cases[] = {{"grass", 50, 120, 40, true}, {"asphalt", 90, 90, 95, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ground);
    // Each case gets its own folder and picture, so nothing from the first case's search leaks
    // into the second.
    test_support::GameDir dir({test_support::track()});
    const std::string picture = (dir.root() / "kurs.png").string();
    test_support::write_solid_picture(picture, 1000, 800, c.r, c.g, c.b);
    editor::TrackDocument document({picture, (dir.root() / "kurs.txt").string(), "", "", "", false}, 1000, 800, kStack,
                                   kStack);
    document.history().change(three_squares());
    // The game folder stays in use until the end of this loop pass, so the search started below
    // reads its data from this case's folder.
    const platform::UsingGameFolder in_game{platform::GameFolder(dir.root())};  // data/ comes from there

    editor::IdealLineSearch search(dir.root() / "ideal");
    search.start(document);
    // The search runs on a worker, so right after start() it reports itself busy before any result
    // can be taken.
    EXPECT_TRUE(search.searching());
    const std::optional<editor::IdealLine> line = wait_for(search);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->problem, "");
    EXPECT_GT(line->frames, 60);
    ASSERT_FALSE(line->points.empty());
    // The flying lap ends where it crosses square 1 again.
    const editor::Point end = line->points.back();
    // Square 1 spans (100, 400) to (250, 550); a 16-pixel margin allows for the car's box, giving
    // x 84 to 266 and y 384 to 566.
    EXPECT_TRUE(end.x >= 100 - 16 && end.x <= 250 + 16 && end.y >= 400 - 16 && end.y <= 550 + 16)
        << end.x << ", " << end.y;
    // On an all-grass picture every stretch is off the road; on all asphalt, none is.
    EXPECT_EQ(!line->off_road.empty(), c.on_grass);
  }
}

TEST(IdealLine, ClosingStopsARunningSearchAndRemovesItsFolder) {
  test_support::GameDir dir({test_support::track()});
  const std::string picture = (dir.root() / "kurs.png").string();
  test_support::write_solid_picture(picture, 1000, 800, 90, 90, 95);
  editor::TrackDocument document({picture, (dir.root() / "kurs.txt").string(), "", "", "", false}, 1000, 800, kStack,
                                 kStack);
  document.history().change(three_squares());
  const platform::UsingGameFolder in_game{platform::GameFolder(dir.root())};
  // Timed from before the search starts, so the bound below covers start, stop and cleanup
  // together.
  const auto began = std::chrono::steady_clock::now();
  {
    editor::IdealLineSearch search(dir.root() / "ideal");
    search.start(document);
  }
  EXPECT_FALSE(fs::exists(dir.root() / "ideal"));
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
}

// A layout whose start lies far out on the grass left of the road: the lap from the
// start crosses it, the flying lap, whose time counts, never does. par and the editor
// judge the same lap, so neither warns there; on grass all over, both do.
TEST(IdealLine, ParAndTheEditorJudgeShortCutsOnTheSameLap) {
  constexpr int kWidth = 1600, kHeight = 800;
  const struct {
    const char* ground;
    int grass_until;  // picture columns left of this are grass, the rest asphalt
    bool warned;
  } cases[] = {{"grass before the start square", 800, false}, {"grass all over", kWidth, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ground);
    // With grass_until 800 the start at x 100 is on grass and all three squares (x 850 and beyond)
    // on asphalt; with 1600 everything is grass.
    const auto grass = [&](int x) { return x < c.grass_until; };
    test_support::TrackSpec spec = test_support::track("wiese", "Wiese");
    spec.width = kWidth;
    spec.height = kHeight;
    // Track files hold world coordinates: each picture value is shifted by the world offset before
    // it is written.
    const auto world = [](int picture, int offset) { return std::to_string(picture + offset); };
    const int wx = game::kWorldOffsetX, wy = game::kWorldOffsetY;
    // Width, height, start and heading, the three squares, one barrier and its corner, then an
    // empty last line, matching the placement given to the editor below.
    spec.data_lines = {std::to_string(kWidth),
                       std::to_string(kHeight),
                       world(100, wx),
                       world(400, wy),
                       "270",
                       world(850, wx),
                       world(325, wy),
                       world(1125, wx),
                       world(20, wy),
                       world(1425, wx),
                       world(325, wy),
                       "1",
                       world(1200, wx),
                       world(740, wy),
                       ""};
    test_support::GameDir dir({spec});
    // Only tiles whose left edge lies on grass get a green picture; the other tiles are left
    // unwritten.
    for (int column = 0; column < kWidth / game::kTileSize; ++column)
      for (int row = 0; row < kHeight / game::kTileSize; ++row)
        if (grass(column * game::kTileSize))
          test_support::write_solid_picture(
              (dir.root() / "maps" / "wiese" / game::tile_file_name(column, row)).string(), game::kTileSize,
              game::kTileSize, 40, 110, 40);
    std::ostringstream out, err;
    ASSERT_EQ(par::run_par({"par", (dir.root() / "maps" / "wiese").string()}, out, err), 0) << err.str();
    // par reports "on grass" only for the lap it counts, so the case with grass before the start
    // must stay silent.
    EXPECT_EQ(out.str().find("on grass") != std::string::npos, c.warned) << out.str();

    // The editor sees the same split as par's tiles: green left of grass_until, grey to the right,
    // fully opaque.
    pictures::Pixels pixels(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        std::uint8_t* px = pixels.at(x, y);
        const bool on_grass = grass(x);
        px[0] = on_grass ? 40 : 100;
        px[1] = on_grass ? 110 : 100;
        px[2] = on_grass ? 40 : 100;
        px[3] = 255;
      }
    pixels.has_alpha = true;
    const std::string picture = (dir.root() / "wiese.png").string();
    pictures::write_png(picture, pixels);
    editor::TrackDocument document({picture, (dir.root() / "wiese.txt").string(), "", "", "", false}, kWidth, kHeight,
                                   kStack, kStack);
    // The same layout as data_lines, in picture coordinates, so par and the editor judge one
    // track.
    editor::Placed placed;
    placed.start = editor::Start{100, 400, 270};
    placed.squares = {{850, 325}, {1125, 20}, {1425, 325}};
    placed.barriers = {{1200, 740}};
    document.history().change(placed);
    const platform::UsingGameFolder in_game{platform::GameFolder(dir.root())};
    editor::IdealLineSearch search(dir.root() / "ideal");
    search.start(document);
    const std::optional<editor::IdealLine> line = wait_for(search);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->problem, "");
    // The editor judges the flying lap, as par does, not the lap from the standing start that
    // crosses the grass.
    EXPECT_FALSE(line->from_standing_start);
    EXPECT_EQ(!line->off_road.empty(), c.warned);
  }
}

}  // namespace
