// The editor's ideal line (F6): the solver's lap on the track as placed, searched on a
// worker, with the stretches it runs on grass; and a search stopped when the editor closes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "editor/track_document.h"
#include "editor/window/ideal_line.h"
#include "platform/game_folder.h"
#include "support/game_dir.h"

namespace {

namespace fs = std::filesystem;
constexpr int kStack = 28;

editor::Placed three_squares() {
  editor::Placed placed;
  placed.start = editor::Start{175, 475, 270};
  placed.squares = {{100, 400}, {500, 50}, {800, 600}};
  return placed;
}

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
    test_support::GameDir dir({test_support::track()});
    const std::string picture = (dir.root() / "kurs.png").string();
    test_support::write_solid_picture(picture, 1000, 800, c.r, c.g, c.b);
    editor::TrackDocument document({picture, (dir.root() / "kurs.txt").string(), "", "", "", false}, 1000, 800, kStack,
                                   kStack);
    document.history().change(three_squares());
    const platform::UsingGameFolder in_game{platform::GameFolder(dir.root())};  // data/ comes from there

    editor::IdealLineSearch search(dir.root() / "ideal");
    search.start(document);
    EXPECT_TRUE(search.searching());
    const std::optional<editor::IdealLine> line = wait_for(search);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->problem, "");
    EXPECT_GT(line->frames, 60);
    ASSERT_FALSE(line->points.empty());
    // The flying lap ends where it crosses square 1 again.
    const editor::Point end = line->points.back();
    EXPECT_TRUE(end.x >= 100 - 16 && end.x <= 250 + 16 && end.y >= 400 - 16 && end.y <= 550 + 16)
        << end.x << ", " << end.y;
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
  const auto began = std::chrono::steady_clock::now();
  {
    editor::IdealLineSearch search(dir.root() / "ideal");
    search.start(document);
  }
  EXPECT_FALSE(fs::exists(dir.root() / "ideal"));
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
}

}  // namespace
