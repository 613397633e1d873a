// The track editor's model: fences the car cannot slip through, undo and redo, the kit's
// checks found while placing, and saving what `kurvenjagd-track build` would make.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "editor/editing.h"
#include "editor/fence.h"
#include "editor/findings.h"
#include "editor/history.h"
#include "editor/opened_folder.h"
#include "editor/picture_write.h"
#include "editor/placed.h"
#include "editor/track_document.h"
#include "editor/view.h"
#include "game/state/geometry.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "support/game_dir.h"
#include "support/kit_run.h"
#include "support/temp_folder.h"
#include "track_folder/tyre_stack.h"
#include "trackkit/build.h"
#include "trackkit/description_text.h"

namespace {

namespace fs = std::filesystem;
using editor::Corner;
using editor::Placed;
using editor::Selection;
using test_support::read_bytes;
using test_support::write_bytes;

constexpr int kStack = trackkit::kDefaultBarrierSize;
constexpr std::size_t kMost = game::kMostBarriers;

// Whether the car can get from one corner of the fence's area to the opposite one without
// touching a stack, by the game's own test: the car's box is 16 pixels at a whole-pixel
// corner, and touching edges count (RectsOverlap). The car may move diagonally.
bool car_slips_through(const std::vector<Corner>& stacks, int x0, int y0, int x1, int y1) {
  const int left = std::min(x0, x1) - 8, top = std::min(y0, y1) - 8;
  const int width = std::abs(x1 - x0) + 1, height = std::abs(y1 - y0) + 1;
  // Car box corners over the fence's own span (centres from the first end to the last),
  // so the car cannot simply drive round an end.
  const auto blocked = [&](int cx, int cy) {
    for (const Corner& stack : stacks)
      if (game::RectsOverlap(cx, cy, 16, 16, stack.x, stack.y, kStack, kStack) == 1) return true;
    return false;
  };
  const int pad_x = height > width ? 40 : 0, pad_y = height > width ? 0 : 40;
  const int w = width + 2 * pad_x, h = height + 2 * pad_y;
  std::vector<char> seen(std::size_t(w) * std::size_t(h), 0);
  const auto index = [&](int x, int y) { return std::size_t(y) * std::size_t(w) + std::size_t(x); };
  // From the corner on one side of the line to the corner on the other.
  const bool falling = (x1 - x0) * (y1 - y0) >= 0;
  const std::pair<int, int> from{w - 1, 0}, to{0, h - 1};
  const std::pair<int, int> from_rising{0, 0}, to_rising{w - 1, h - 1};
  const auto [fx, fy] = falling ? from : from_rising;
  const auto [tx, ty] = falling ? to : to_rising;
  if (blocked(left - pad_x + fx, top - pad_y + fy) || blocked(left - pad_x + tx, top - pad_y + ty)) return false;
  std::deque<std::pair<int, int>> open{{fx, fy}};
  seen[index(fx, fy)] = 1;
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop_front();
    if (x == tx && y == ty) return true;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[index(nx, ny)]) continue;
        seen[index(nx, ny)] = 1;
        if (!blocked(left - pad_x + nx, top - pad_y + ny)) open.push_back({nx, ny});
      }
  }
  return false;
}

TEST(EditorFence, LeavesNoGapTheCarCanPass) {
  const struct {
    const char* what;
    int x0, y0, x1, y1;
  } cases[] = {
      {"across", 100, 300, 520, 300},
      {"down", 300, 100, 300, 499},
      {"falling diagonal", 100, 100, 400, 400},
      {"rising diagonal", 100, 400, 400, 100},
      {"shallow", 100, 200, 500, 287},
      {"steep, leftwards", 400, 100, 333, 500},
      {"one step past the widest", 100, 300, 145, 300},
      // Lengths a fence one or two pixels too sparse would split into its widest steps.
      {"across, nine steps of 46", 100, 300, 514, 300},
      {"diagonal, nine steps of 45", 100, 100, 505, 505},
  };
  for (const auto& c : cases) {
    const std::vector<Corner> stacks = editor::fence(c.x0, c.y0, c.x1, c.y1, kStack, kStack, kMost);
    EXPECT_FALSE(car_slips_through(stacks, c.x0, c.y0, c.x1, c.y1)) << c.what;
    // As few stacks as that allows: one more than the steps of the widest spacing.
    const int longest = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    EXPECT_EQ(stacks.size(), std::size_t((longest + kStack + 15) / (kStack + 16) + 1)) << c.what;
  }
}

TEST(EditorFence, TheSlipCheckFindsAGapOnePixelTooWide) {
  // Stacks 18 pixels apart leave one whole-pixel place for the car's box between them;
  // diagonally, 17 leave a corner it passes through.
  const std::vector<Corner> across{{100, 300}, {100 + kStack + 18, 300}};
  EXPECT_TRUE(car_slips_through(across, 114, 314, 114 + kStack + 18, 314));
  const std::vector<Corner> diagonal{{100, 100}, {100 + kStack + 17, 100 + kStack + 17}};
  EXPECT_TRUE(car_slips_through(diagonal, 114, 114, 114 + kStack + 17, 114 + kStack + 17));
  const std::vector<Corner> widest{{100, 100}, {100 + kStack + 16, 100 + kStack + 16}};
  EXPECT_FALSE(car_slips_through(widest, 114, 114, 114 + kStack + 16, 114 + kStack + 16));
}

TEST(EditorHistory, UndoRedoAndUnsavedFollowEveryStep) {
  Placed one;
  one.squares = {{10, 10}};
  Placed two = one;
  two.squares.push_back({300, 10});
  Placed three = two;
  three.barriers = {{50, 50}};

  editor::History history{Placed{}};
  EXPECT_FALSE(history.unsaved());
  EXPECT_FALSE(history.undo());
  history.change(one);
  history.change(one);  // nothing changed: no step
  history.change(two);
  EXPECT_TRUE(history.unsaved());
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(history.now(), one);
  ASSERT_TRUE(history.undo());
  EXPECT_FALSE(history.unsaved());  // back at what was opened
  EXPECT_FALSE(history.undo());
  ASSERT_TRUE(history.redo());
  ASSERT_TRUE(history.redo());
  EXPECT_EQ(history.now(), two);
  EXPECT_FALSE(history.redo());

  history.mark_saved();
  history.change(three);
  Placed dragged = editor::moved(three, {Selection::Kind::Barrier, 0}, 5, 7);
  history.amend(dragged);  // a drag's later motions stay in its one step
  EXPECT_EQ(history.now().barriers[0], (Corner{55, 57}));
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(history.now(), two);
  EXPECT_FALSE(history.unsaved());
  history.change(one);  // a new change drops what was undone
  EXPECT_FALSE(history.redo());
  EXPECT_TRUE(history.unsaved());
}

TEST(EditorPlaced, PickMoveRemoveAndHeading) {
  Placed placed;
  placed.start = editor::Start{200, 200, 0};
  placed.squares = {{150, 150}, {600, 150}};
  placed.barriers = {{400, 400}, {410, 410}};
  const struct {
    int x, y;
    std::optional<Selection> picked;
  } picks[] = {
      {415, 415, Selection{Selection::Kind::Barrier, 1}},  // the newer stack lies on top
      {402, 402, Selection{Selection::Kind::Barrier, 0}},
      {205, 195, Selection{Selection::Kind::Start, 0}},  // the start over its square
      {160, 290, Selection{Selection::Kind::Square, 0}},
      {749, 299, Selection{Selection::Kind::Square, 1}},
      {750, 300, std::nullopt},
  };
  for (const auto& c : picks) EXPECT_EQ(editor::pick(placed, c.x, c.y, kStack, kStack), c.picked) << c.x << " " << c.y;

  const Placed after_move = editor::moved(placed, {Selection::Kind::Square, 1}, -100, 20);
  EXPECT_EQ(after_move.squares[1], (Corner{500, 170}));
  const Placed after_remove = editor::removed(placed, {Selection::Kind::Barrier, 0});
  EXPECT_EQ(after_remove.barriers, (std::vector<Corner>{{410, 410}}));
  EXPECT_FALSE(editor::removed(placed, {Selection::Kind::Start, 0}).start);

  const struct {
    int x, y, heading;
  } headings[] = {{200, 300, 0}, {100, 200, 90}, {200, 100, 180}, {300, 200, 270}, {300, 300, 315}, {100, 100, 135}};
  for (const auto& c : headings) EXPECT_EQ(editor::heading_towards(*placed.start, c.x, c.y), c.heading);
}

// The road of a 1000 x 800 picture painted grass green, and asphalt grey where `on_road`.
editor::RoadMask road_where(bool (*on_road)(int x, int y)) {
  pictures::Pixels picture(1000, 800);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* pixel = picture.at(x, y);
      const bool road = on_road(x, y);
      pixel[0] = road ? 90 : 60;
      pixel[1] = road ? 90 : 120;
      pixel[2] = road ? 95 : 40;
      pixel[3] = 255;
    }
  return editor::RoadMask(picture);
}

// Road by colour: asphalt and kerbs are road; grass, a tree's dark shade and a run-off's
// sand are not, so a stack standing there is no finding.
TEST(RoadMask, AsphaltAndKerbsAreRoadGrassShadeAndSandAreNot) {
  const struct {
    const char* ground;
    std::uint8_t red, green, blue;
    bool road;
  } grounds[] = {{"asphalt", 90, 90, 95, true},       {"red kerb", 200, 40, 40, true},
                 {"white kerb", 240, 240, 240, true}, {"grass", 60, 120, 40, false},
                 {"tree shade", 34, 43, 15, false},   {"run-off sand", 188, 170, 133, false}};
  for (const auto& ground : grounds) {
    pictures::Pixels picture(1, 1);
    std::uint8_t* pixel = picture.at(0, 0);
    pixel[0] = ground.red, pixel[1] = ground.green, pixel[2] = ground.blue, pixel[3] = 255;
    EXPECT_EQ(editor::RoadMask(picture).road_pixels({0, 0, 1, 1}), ground.road ? 1 : 0) << ground.ground;
  }
}

// A complete layout on a 1000 x 800 picture, the start in square 1.
Placed good_track() {
  Placed placed;
  placed.start = editor::Start{175, 475, 270};
  placed.squares = {{100, 400}, {500, 50}, {800, 600}};
  placed.barriers = {{20, 20}, {950, 700}};
  return placed;
}

TEST(EditorFindings, AgreeWithWhatTheKitRefusesAndWarnsOf) {
  const struct {
    const char* what;
    void (*change)(Placed&);
    const char* text;  // "" for none
    bool refused;
  } cases[] = {
      {"a good track", [](Placed&) {}, "", false},
      {"squares the car touches together",
       [](Placed& p) {
         p.squares[1] = {266, 400};
       },
       "Feld 2 liegt zu nah an Feld 1", true},
      {"squares just far enough apart",
       [](Placed& p) {
         p.squares[1] = {267, 400};
       },
       "", false},
      {"a square past the edge",
       [](Placed& p) {
         p.squares[2] = {851, 600};
       },
       "Feld 3 reicht", true},
      {"a stack past the edge",
       [](Placed& p) {
         p.barriers.push_back({-1, 10});
       },
       "Reifenstapel liegt au", true},
      {"a stack at the far edge",
       [](Placed& p) {
         p.barriers.push_back({1000 - kStack, 800 - kStack});
       },
       "", false},
      {"the start off the picture", [](Placed& p) { p.start->x = 1000; }, "Der Start liegt au", true},
      {"the start outside square 1", [](Placed& p) { p.start->x = 400; }, "nicht in Feld 1", false},
      {"too many stacks",
       [](Placed& p) {
         p.barriers.assign(std::size_t(game::kMostBarriers) + 1, Corner{20, 20});
       },
       "passen in eine Strecke", true},
      {"a stack on the road",
       [](Placed& p) {
         p.barriers.push_back({400, 320});
       },
       "Reifenstapel auf der Fahrbahn bei (400, 320)", false},
      {"a stack three of its 28 columns on the road",
       [](Placed& p) {
         p.barriers.push_back({275, 320});
       },
       "", false},
      {"a stack four of its 28 columns on the road",
       [](Placed& p) {
         p.barriers.push_back({276, 320});
       },
       "Reifenstapel auf der Fahrbahn bei (276, 320)", false},
  };
  const editor::RoadMask road = road_where([](int x, int y) { return x >= 300 && x < 700 && y >= 300 && y < 400; });
  test_support::TempFolder folder;
  const pictures::Pixels picture(1000, 800);
  const pictures::Pixels stack = track_folder::tyre_stack(kStack);
  for (const auto& c : cases) {
    Placed placed = good_track();
    c.change(placed);
    const std::vector<editor::Finding> found = editor::findings(placed, 1000, 800, kStack, kStack, road);
    if (std::string(c.text).empty()) {
      EXPECT_TRUE(found.empty()) << c.what << ": " << found.front().text;
    } else {
      const auto match = std::find_if(found.begin(), found.end(), [&](const editor::Finding& finding) {
        return finding.text.find(c.text) != std::string::npos;
      });
      ASSERT_NE(match, found.end()) << c.what;
      EXPECT_EQ(match->stops_saving, c.refused) << c.what;
    }
    // The kit, given the same places, refuses exactly what the editor marks as refused
    // (the count of stacks is the description reader's to refuse).
    if (placed.barriers.size() > std::size_t(game::kMostBarriers)) continue;
    editor::TrackDocument document({"", folder.file("t.txt"), "", "", "", false}, 1000, 800, kStack, kStack);
    document.history().change(placed);
    trackkit::Description description = document.description();
    description.barrier_lines.assign(placed.barriers.size(), 1);
    bool kit_refuses = false;
    try {
      trackkit::check_places("t.txt", description, picture, stack);
    } catch (const platform::FileError&) {
      kit_refuses = true;
    }
    EXPECT_EQ(kit_refuses, c.refused) << c.what;
  }
}

TEST(EditorFindings, MissingPartsAreNamedInOrder) {
  Placed placed;
  EXPECT_EQ(editor::missing_text(placed), "Der Start fehlt");
  placed.start = editor::Start{};
  placed.squares = {{0, 0}};
  EXPECT_EQ(editor::missing_text(placed), "Feld 2 fehlt");
  EXPECT_EQ(editor::missing_text(good_track()), "");
}

TEST(EditorView, ZoomKeepsThePointUnderThePointerAndFitShowsAll) {
  editor::View view;
  view.fit(5000, 3000, 1024, 740);
  const editor::Point top_left = view.to_screen({0, 0}), bottom_right = view.to_screen({5000, 3000});
  EXPECT_GE(top_left.x, 0);
  EXPECT_GE(top_left.y, 0);
  EXPECT_LE(bottom_right.x, 1024);
  EXPECT_LE(bottom_right.y, 740);
  for (const int clicks : {3, -2, 40, -80}) {
    const editor::Point pointer{300, 200};
    const editor::Point under = view.to_picture(pointer);
    view.zoom(clicks, pointer);
    const editor::Point still = view.to_screen(under);
    EXPECT_NEAR(still.x, pointer.x, 1e-6) << clicks;
    EXPECT_NEAR(still.y, pointer.y, 1e-6) << clicks;
    EXPECT_GE(view.scale(), editor::View::kSmallest);
    EXPECT_LE(view.scale(), editor::View::kLargest);
  }
  const editor::Point before = view.to_picture({0, 0});
  view.pan(30, -10);
  EXPECT_NEAR(view.to_screen(before).x, 30, 1e-6);
  EXPECT_NEAR(view.to_screen(before).y, -10, 1e-6);
}

TEST(EditorEditing, EachGestureIsOneUndoStepAndToolsFollowInOrder) {
  test_support::TempFolder folder;
  editor::TrackDocument document({"", folder.file("t.txt"), "", "", "", false}, 1000, 800, kStack, kStack);
  editor::Editing editing(document);
  const auto click = [&](double x, double y) {
    editing.press({x, y});
    editing.release({x, y});
  };
  ASSERT_EQ(editing.tool(), editor::Tool::Start);
  editing.press({175, 475});
  editing.drag({176, 476});  // too close to set a heading
  editing.drag({175, 300});  // up
  editing.release({175, 300});
  EXPECT_EQ(document.placed().start, (editor::Start{175, 475, 180}));
  EXPECT_EQ(editing.tool(), editor::Tool::Square);
  click(175, 475);
  editing.press({500, 100});
  editing.drag({520, 130});  // a square being placed follows the pointer
  editing.release({520, 130});
  click(875, 675);
  EXPECT_EQ(document.placed().squares, (std::vector<Corner>{{100, 400}, {445, 55}, {800, 600}}));
  EXPECT_EQ(editing.tool(), editor::Tool::Fence);

  editing.press({100, 100});
  editing.drag({200, 100});
  ASSERT_FALSE(editing.fence_line().empty());
  EXPECT_TRUE(document.placed().barriers.empty());  // laid on release
  editing.release({400, 100});
  EXPECT_EQ(document.placed().barriers, editor::fence(100, 100, 400, 100, kStack, kStack, kMost));
  EXPECT_TRUE(editing.fence_line().empty());

  editing.choose(editor::Tool::Select);
  editing.press({450, 60});  // square 2
  editing.drag({460, 60});
  editing.drag({470, 80});
  editing.release({470, 80});
  EXPECT_EQ(document.placed().squares[1], (Corner{465, 75}));
  editing.undo();  // the whole drag at once
  EXPECT_EQ(document.placed().squares[1], (Corner{445, 55}));
  editing.undo();  // the whole fence at once
  EXPECT_TRUE(document.placed().barriers.empty());
  editing.redo();
  editing.press({100, 100});
  editing.release({100, 100});
  ASSERT_TRUE(editing.selected());
  const std::size_t stacks = document.placed().barriers.size();
  editing.remove_selected();
  EXPECT_EQ(document.placed().barriers.size(), stacks - 1);
  editing.press({990, 790});  // nothing there
  editing.release({990, 790});
  EXPECT_FALSE(editing.selected());
}

// The y of the line through `points` (left to right) at x, straight between them.
double line_at(const std::vector<editor::Point>& points, double x) {
  for (std::size_t n = 1; n < points.size(); ++n)
    if (x <= points[n].x || n + 1 == points.size()) {
      const editor::Point a = points[n - 1], b = points[n];
      return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  return 0;
}

double distance_to_line(const std::vector<editor::Point>& line, double x, double y) {
  double nearest = 1e18;
  for (std::size_t n = 1; n < line.size(); ++n) {
    const editor::Point a = line[n - 1], b = line[n];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(x - a.x - t * dx, y - a.y - t * dy));
  }
  return nearest;
}

// A fence clicked along a road's edge lay centred on the clicks, half of each stack on the
// asphalt, where the car got stuck on it.
TEST(EditorEditing, AFenceClickedAlongTheRoadsEdgeStaysBesideTheRoad) {
  // The road's edge, bent, as the track maker clicks along it; turned upright, x becomes
  // y * 0.75 and y becomes x - 100.
  static const std::vector<editor::Point> bent{{20, 412}, {350, 300}, {650, 360}, {980, 268}};
  const struct {
    const char* what;
    bool (*on_road)(int x, int y);
    bool upright, backwards, double_click;
  } cases[] = {
      {"road below, clicked left to right, Enter", [](int x, int y) { return y >= line_at(bent, x) && y < 650; }, false,
       false, false},
      {"road below, clicked right to left, double click", [](int x, int y) { return y >= line_at(bent, x) && y < 650; },
       false, true, true},
      {"road above", [](int x, int y) { return y < line_at(bent, x) && y > 100; }, false, false, false},
      {"road left of an upright edge", [](int x, int y) { return x < line_at(bent, y / 0.75) - 100 && x > 50; }, true,
       false, true},
  };
  for (const auto& c : cases) {
    std::vector<editor::Point> clicks;
    for (const editor::Point& point : bent)
      clicks.push_back(c.upright ? editor::Point{point.y - 100, point.x * 0.75} : point);
    if (c.backwards) std::reverse(clicks.begin(), clicks.end());
    test_support::TempFolder folder;
    editor::TrackDocument document({"", folder.file("t.txt"), "", "", "", false}, 1000, 800, kStack, kStack,
                                   road_where(c.on_road));
    editor::Editing editing(document);
    editing.choose(editor::Tool::Fence);
    for (const editor::Point& point : clicks) {
      editing.press(point);
      EXPECT_EQ(editing.release(point), "") << c.what;
    }
    EXPECT_TRUE(document.placed().barriers.empty()) << c.what << ": laid before the fence is finished";
    if (c.double_click) {
      editing.press(clicks.back());
      editing.release(clicks.back());
    } else {
      editing.finish_fence();
    }
    const std::vector<Corner>& stacks = document.placed().barriers;
    ASSERT_GE(stacks.size(), 20u) << c.what;
    for (const editor::Finding& finding :
         editor::findings(document.placed(), 1000, 800, kStack, kStack, document.road()))
      ADD_FAILURE() << c.what << ": " << finding.text;
    // Still along the line: each stack touches it, or at a bend its piece's line a few
    // pixels past the bend.
    for (const Corner& stack : stacks) {
      double nearest = 1e18;
      for (int y = stack.y; y < stack.y + kStack; ++y)
        for (int x = stack.x; x < stack.x + kStack; ++x) nearest = std::min(nearest, distance_to_line(clicks, x, y));
      EXPECT_LE(nearest, 5) << c.what << ": the stack at " << stack.x << ", " << stack.y;
    }
  }
}

TEST(EditorEditing, FencesDrawnPointAfterPointLayOneStackWhereTheyMeet) {
  test_support::TempFolder folder;
  editor::TrackDocument document({"", folder.file("t.txt"), "", "", "", false}, 1000, 800, kStack, kStack);
  editor::Editing editing(document);
  editing.choose(editor::Tool::Fence);
  const auto click = [&](double x, double y) {
    editing.press({x, y});
    return editing.release({x, y});
  };
  click(100, 100);
  click(400, 100);
  editing.hover({400, 400});
  EXPECT_EQ(editing.fence_line().size(), 3u);
  EXPECT_EQ(editing.fence_preview().size(), 2 * editor::fence(100, 100, 400, 100, kStack, kStack, kMost).size() - 1);
  click(400, 400);
  click(401, 401);  // a double click, a pixel off
  const std::size_t first_fence = document.placed().barriers.size();
  EXPECT_EQ(first_fence, 2 * editor::fence(100, 100, 400, 100, kStack, kStack, kMost).size() - 1);
  // A second fence from where the first ends, by Enter.
  click(400, 400);
  click(100, 400);
  editing.finish_fence();
  std::vector<Corner> stacks = document.placed().barriers;
  EXPECT_EQ(stacks.size(), first_fence + editor::fence(400, 400, 100, 400, kStack, kStack, kMost).size() - 1);
  std::sort(stacks.begin(), stacks.end(), [](const Corner& a, const Corner& b) {
    return std::pair{a.x, a.y} < std::pair{b.x, b.y};
  });
  EXPECT_EQ(std::adjacent_find(stacks.begin(), stacks.end()), stacks.end()) << "a stack laid twice";

  editing.undo();  // the whole second fence at once
  EXPECT_EQ(document.placed().barriers.size(), first_fence);
  click(700, 700);
  click(800, 700);
  EXPECT_TRUE(editing.drop_fence());  // Esc
  EXPECT_FALSE(editing.drop_fence());
  EXPECT_EQ(editing.finish_fence(), "");
  EXPECT_EQ(document.placed().barriers.size(), first_fence);
}

// A pointer dragged billions of pixels away (a script, a deep zoom out) laid a fence of
// millions of stacks until the editor ran out of memory.
TEST(EditorEditing, AFarPointerStaysNearThePictureAndFencesStopAtWhatATrackHolds) {
  test_support::TempFolder folder;
  editor::TrackDocument document({"", folder.file("t.txt"), "", "", "", false}, 1000, 800, kStack, kStack);
  editor::Editing editing(document);
  editing.choose(editor::Tool::Fence);
  editing.press({500, 400});
  editing.drag({4e10, -4e10});
  ASSERT_FALSE(editing.fence_line().empty());
  EXPECT_EQ(editing.fence_line().back().x, 1000 + editor::Editing::kOffPicture);
  EXPECT_EQ(editing.fence_line().back().y, -editor::Editing::kOffPicture);
  EXPECT_EQ(editing.release({4e10, -4e10}), "");
  EXPECT_EQ(document.placed().barriers, editor::fence(500, 400, 2000, -1000, kStack, kStack, kMost));

  // Fences across the picture until the track is full: the one that does not fit is cut.
  // (Each a pixel lower, as one laid again where it lies adds nothing.)
  std::string note;
  for (int n = 0; n < 100 && note.empty(); ++n) {
    editing.press({0, double(n)});
    note = editing.release({1000, 800.0 + n});
  }
  EXPECT_EQ(document.placed().barriers.size(), kMost);
  EXPECT_NE(note.find(" Reifenstapel: höchstens 993 passen in eine Strecke"), std::string::npos) << note;
  editing.press({0, 400});
  editing.drag({1000, 400});
  EXPECT_TRUE(editing.fence_preview().empty());
  EXPECT_EQ(editing.release({1000, 400}), "Zaun gekürzt auf 0 Reifenstapel: höchstens 993 passen in eine Strecke");
  EXPECT_EQ(document.placed().barriers.size(), kMost);

  // Moved, a stack stays where a description may hold it.
  Placed far;
  far.barriers = {{999'990, -999'990}};
  EXPECT_EQ(editor::moved(far, {Selection::Kind::Barrier, 0}, 100, -100).barriers[0], (Corner{1'000'000, -1'000'000}));
}

class EditorSave : public ::testing::Test {
 protected:
  test_support::GameDir dir{{test_support::track("oval", "Ovalkurs")}};
  std::string picture = (dir.root() / "kurs.png").string();
  std::string description = (dir.root() / "kurs.txt").string();
  std::string maps = (dir.root() / "maps").string();

  void SetUp() override { test_support::write_solid_picture(picture, 1000, 800, 50, 120, 40); }
};

TEST_F(EditorSave, WritesTheKitsDescriptionAndBuildsWhatTheKitBuilds) {
  editor::TrackDocument document({picture, description, maps, "Mein Kurs", "", false}, 1000, 800, kStack, kStack);
  document.history().change(good_track());
  const std::optional<trackkit::BuildReport> said = document.save();
  EXPECT_FALSE(document.history().unsaved());
  EXPECT_EQ(read_bytes(description),
            "start 175 475 270\nsquare 100 400\nsquare 500 50\nsquare 800 600\nbarrier 20 20\nbarrier 950 700\n");
  EXPECT_EQ(dir.read("maps/maps.txt").substr(dir.read("maps/maps.txt").find("oval")),
            "oval\r\nOvalkurs\r\nkurs\r\nMein Kurs\r\n");
  ASSERT_TRUE(said && said->listed);
  EXPECT_EQ(said->listed->position, 2);
  EXPECT_TRUE(said->listed->added && said->listed->open);

  // The kit on the same description makes the same folder, byte for byte.
  const test_support::KitRun run = test_support::kit({"build", picture, description, (dir.root() / "by-kit").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const auto& file : fs::directory_iterator(dir.root() / "by-kit"))
    EXPECT_EQ(read_bytes(file.path()), read_bytes(dir.root() / "maps/kurs" / file.path().filename()))
        << file.path().filename();

  // A second save updates the same listed track instead of refusing it.
  Placed moved = good_track();
  moved.barriers.push_back({500, 500});
  document.history().change(moved);
  const std::optional<trackkit::BuildReport> updated = document.save();
  ASSERT_TRUE(updated && updated->listed);
  EXPECT_FALSE(updated->listed->added);
  EXPECT_EQ(updated->listed->position, 2);
  EXPECT_NE(dir.read("maps/kurs/data.txt").find("\r\n3\r\n"), std::string::npos);
  EXPECT_EQ(dir.read("maps/maps.txt").substr(0, 3), "2\r\n");

  // Opened again, the description gives back what was placed.
  editor::TrackDocument reopened({picture, description, "", "", "", false}, 1000, 800, kStack, kStack);
  EXPECT_EQ(reopened.placed(), moved);
  EXPECT_FALSE(reopened.history().unsaved());
}

TEST_F(EditorSave, AFailedSaveSaysWhyAndKeepsTheChangesUnsaved) {
  Placed stack_off_picture = good_track();
  stack_off_picture.barriers.push_back({990, 10});
  const struct {
    const char* what;
    Placed placed;
    std::string description;
    std::string maps;
    const char* says;
    bool description_written;  // and only the kit refused
  } cases[] = {
      {"no start",
       [] {
         Placed placed;
         placed.squares = {{100, 400}};
         return placed;
       }(),
       description, "", "Der Start fehlt", false},
      {"a folder that is not there", good_track(), (dir.root() / "nirgends/kurs.txt").string(), "", "nirgends", false},
      {"a track of that folder listed already", good_track(), (dir.root() / "oval.txt").string(), maps,
       "already lists the folder \"oval\"", true},
      {"a stack off the picture", stack_off_picture, description, maps, "reaches past the 1000 x 800 picture", true},
  };
  const std::string oval = dir.read("maps/oval/data.txt");
  for (const auto& c : cases) {
    editor::TrackDocument document({picture, c.description, c.maps, "Neu", "", false}, 1000, 800, kStack, kStack);
    document.history().change(c.placed);
    const std::string catalogue = dir.read("maps/maps.txt");
    try {
      document.save();
      ADD_FAILURE() << c.what << ": saved";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.what << ": " << error.what();
      EXPECT_EQ(dynamic_cast<const editor::BuildRefused*>(&error) != nullptr, c.description_written) << c.what;
    }
    EXPECT_EQ(fs::exists(c.description), c.description_written) << c.what;
    EXPECT_TRUE(document.history().unsaved()) << c.what;
    EXPECT_EQ(dir.read("maps/maps.txt"), catalogue) << c.what;
    EXPECT_FALSE(fs::exists(dir.root() / "maps/kurs")) << c.what;
    fs::remove(c.description);
  }
  EXPECT_EQ(dir.read("maps/oval/data.txt"), oval);
}

TEST_F(EditorSave, AnOpenedTrackFolderIsItsPictureAndPlacesAndSavesInPlace) {
  editor::TrackDocument made({picture, description, maps, "Mein Kurs", "", false}, 1000, 800, kStack, kStack);
  made.history().change(good_track());
  made.save();
  const std::string catalogue = dir.read("maps/maps.txt");

  const editor::OpenedTrack track = editor::open_track_folder(maps + "/kurs/");
  const editor::TrackFiles& files = track.files;
  editor::write_joined_picture(files, track.picture);
  EXPECT_EQ(fs::path(files.picture).lexically_normal(), (fs::path(maps) / "kurs.png").lexically_normal());
  EXPECT_EQ(files.maps_dir, maps);
  EXPECT_EQ(files.name, "Mein Kurs");
  const pictures::Pixels joined = pictures::decode_picture(files.picture);
  EXPECT_EQ(joined.width, 1000);  // whole tiles
  EXPECT_EQ(joined.height, 800);
  editor::TrackDocument opened(files, joined.width, joined.height, kStack, kStack);
  EXPECT_EQ(opened.placed(), good_track());
  EXPECT_FALSE(opened.history().unsaved());

  Placed fenced = good_track();
  fenced.barriers.push_back({500, 500});
  opened.history().change(fenced);
  opened.save();
  EXPECT_NE(dir.read("maps/kurs/data.txt").find("\r\n3\r\n"), std::string::npos);
  EXPECT_EQ(dir.read("maps/maps.txt"), catalogue);  // updated in place, listed once

  // Opened again, nothing beside the folder is overwritten.
  EXPECT_THROW(editor::open_track_folder(maps + "/kurs"), platform::FileError);
}

TEST_F(EditorSave, AnOpenedFolderTakesTheHeadingTheGameDrivesAndLeavesNothingWhenItCannotOpen) {
  const struct {
    int line;
    const char* value;
    float heading;        // the description's, when it opens
    const char* refused;  // data.txt's problem; empty: it opens
  } cases[] = {
      {5, "-90", 359, ""},  // the game's first frame turns it to 359
      {5, "400", 0, ""},
      {5, "359.5", 359.5f, ""},
      {3, "1e39", 0, "line 3: the start lies off any picture"},
      {6, "-2147483648", 0, "line 6: -2147483648 lies off any picture"},
      {14, "-2147483647", 0, "line 14: -2147483647 lies off any picture"},
      {1, "5200", 0, "line 1: width 5200 is outside 0 ... 5199"},  // as the race refuses it
      {2, "199", 0, "lines 1 and 2: a track picture of 1000 x 199 pixels holds no whole tile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::vector<std::string> lines = test_support::GameDir::default_data(1000, 800);
    lines[std::size_t(c.line - 1)] = c.value;
    std::string data;
    for (const std::string& line : lines) data += line + "\r\n";
    dir.write("maps/oval/data.txt", data);
    try {
      const editor::OpenedTrack track = editor::open_track_folder(maps + "/oval");
      EXPECT_STREQ(c.refused, "");
      editor::write_joined_picture(track.files, track.picture);
      const editor::TrackDocument opened(track.files, 1000, 800, kStack, kStack);
      EXPECT_EQ(opened.placed().start->heading, c.heading);
    } catch (const platform::FileError& error) {
      EXPECT_EQ(fs::path(error.path()).filename(), "data.txt");
      EXPECT_EQ(error.problem(), c.refused);
    }
    EXPECT_EQ(fs::exists(dir.root() / "maps/oval.png"), *c.refused == 0);
    EXPECT_EQ(fs::exists(dir.root() / "maps/oval.txt"), *c.refused == 0);
    fs::remove(dir.root() / "maps/oval.png");
    fs::remove(dir.root() / "maps/oval.txt");
  }
}

// The joined picture is written once the editor shows it: whole under its name when the
// editor ends while it is written, and with neither file left when the editor ends before,
// so the folder opens again.
TEST_F(EditorSave, AnOpenedFoldersPictureIsWholeWhenTheEditorEndsOrNeitherFileIsLeft) {
  for (const bool started : {true, false}) {
    SCOPED_TRACE(started ? "ended while writing" : "ended before writing");
    const editor::OpenedTrack opened = editor::open_track_folder(maps + "/oval");
    {
      editor::PictureWrite write(opened.files, &opened.picture);
      if (started) write.start();
    }
    EXPECT_EQ(fs::exists(dir.root() / "maps/oval.png"), started);
    EXPECT_EQ(fs::exists(dir.root() / "maps/oval.txt"), started);
    if (started) {
      const std::string whole = (dir.root() / "whole.png").string();
      pictures::write_png_quickly(whole, opened.picture);
      EXPECT_TRUE(read_bytes(dir.root() / "maps/oval.png") == read_bytes(whole));
    }
    for (const auto& entry : fs::directory_iterator(dir.root() / "maps"))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    fs::remove(dir.root() / "maps/oval.png");
    fs::remove(dir.root() / "maps/oval.txt");
  }
}

// A picture write that fails is told, naming the file, and takes the description back (the
// next open is not refused for it); Ctrl+S's wait writes the picture once it can.
TEST_F(EditorSave, AFailedPictureWriteIsToldLeavesNoDescriptionAndTheWaitWritesItOnceItCan) {
  const editor::OpenedTrack opened = editor::open_track_folder(maps + "/oval");
  fs::create_directory(dir.root() / "maps/oval.png");  // came there after the open
  editor::PictureWrite write(opened.files, &opened.picture);
  write.start();
  std::optional<std::string> failure;
  while (!(failure = write.failure()) && write.writing()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("oval.png: came there after the track folder was opened"), std::string::npos) << *failure;
  EXPECT_FALSE(fs::exists(dir.root() / "maps/oval.txt"));
  EXPECT_TRUE(fs::is_directory(dir.root() / "maps/oval.png"));  // left as it is
  EXPECT_THROW(write.wait(), platform::FileError);
  fs::remove(dir.root() / "maps/oval.png");
  write.wait();
  EXPECT_TRUE(fs::is_regular_file(dir.root() / "maps/oval.png"));
}

TEST(EditorDescription, ReadsBackAsWritten) {
  test_support::TempFolder folder;
  write_bytes(folder.folder() / "gras.png", "");
  trackkit::Description written;
  written.layout.start_x = 175.5f;
  written.layout.start_y = 475;
  written.layout.start_heading = 271.25f;
  written.layout.squares = {Corner{100, 400}, Corner{-5, 50}, Corner{900, 750}};
  written.layout.barriers = {{1, 2}, {3, 4}};
  written.filler_picture = folder.file("gras.png");
  written.barrier_picture = (folder.folder() / "bilder" / "reifen.png").string();
  const std::string path = folder.file("kurs.txt");
  write_bytes(path, trackkit::description_text(written, folder.folder().string()));
  const trackkit::Description read = trackkit::read_description(path);
  EXPECT_EQ(read.layout.start_x, written.layout.start_x);
  EXPECT_EQ(read.layout.start_heading, written.layout.start_heading);
  EXPECT_EQ(read.layout.squares, written.layout.squares);
  EXPECT_EQ(read.layout.barriers, written.layout.barriers);
  EXPECT_EQ(fs::path(read.filler_picture), fs::path(written.filler_picture));
  EXPECT_EQ(fs::path(read.barrier_picture), fs::path(written.barrier_picture));
  EXPECT_NE(read_bytes(path).find("barrier-picture bilder/reifen.png\n"), std::string::npos);
}

}  // namespace
