// Key hits, flushes, the wait for any key, mouse steps, the close request and the flip schedule.
#include <gtest/gtest.h>

#include "platform/key_script.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/sdl/headless_platform.h"

namespace {

using platform::HeadlessPlatform;
using platform::key::kEscape;
using platform::key::kLeft;
using platform::key::kSpace;
using platform::key::kUp;
constexpr int kA = 'A';

TEST(Keys, HitsCountPressesSinceTheLastQueryAndIgnoreAutoRepeat) {
  HeadlessPlatform p(false);
  p.press_key(kLeft);
  p.press_key(kLeft);  // auto-repeat: still held, no new press
  p.release_key(kLeft);
  p.press_key(kLeft);
  EXPECT_EQ(p.key_hit(kLeft), 2);
  EXPECT_EQ(p.key_hit(kLeft), 0);
  EXPECT_TRUE(p.key_down(kLeft));
  EXPECT_FALSE(p.key_down(0));
  EXPECT_EQ(p.key_hit(300), 0);
}

TEST(Keys, KeyHeldThroughAFlushReadsUpUntilPressedAgain) {
  HeadlessPlatform p(false);
  p.press_key(kUp);
  p.flush_keys();
  EXPECT_FALSE(p.key_down(kUp));
  EXPECT_EQ(p.key_hit(kUp), 0);
  p.press_key(kUp);  // still physically down: nothing changes
  EXPECT_FALSE(p.key_down(kUp));
  p.release_key(kUp);
  p.press_key(kUp);
  EXPECT_TRUE(p.key_down(kUp));
}

TEST(Keys, WaitForAnyKeyFlushesFirstAndTakesTheLowestHit) {
  HeadlessPlatform p(false);
  p.press_key(kA);  // before the wait: flushed away
  p.set_script(platform::parse_key_script("close\ntap Space\ntap Escape\n"));
  EXPECT_EQ(p.wait_key(), kEscape);   // both hit in one group: the lowest code wins
  EXPECT_EQ(p.key_hit(kSpace), 1);    // the other hit is still there
  EXPECT_TRUE(p.close_requested());   // the close request did not end the wait, and waits
  EXPECT_FALSE(p.close_requested());  // the query cleared it
}

TEST(Keys, ScriptGroupsWaitForTheirFlips) {
  HeadlessPlatform p(false);
  p.open_window();
  p.set_script(platform::parse_key_script("down Up\nwait 2\nup Up\n"));
  EXPECT_TRUE(p.key_down(kUp));
  p.flip();
  EXPECT_TRUE(p.key_down(kUp));
  p.flip();
  EXPECT_FALSE(p.key_down(kUp));
}

TEST(Keys, ScriptErrorsNameTheLine) {
  for (const char* script :
       {"down Up\nhold Up\n", "down Up\n\ndown Fly\n", "wait -1\n", "tap 256\n", "move 10\n", "move 10 20 30\n",
        "move x 20\n", "press Thumb\n", "release\n", "wheel up\n", "tap Up Down\n"}) {
    try {
      platform::parse_key_script(script);
      ADD_FAILURE() << script;
    } catch (const platform::ScriptError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("line ", 0), 0u) << error.what();
    }
  }
  EXPECT_NO_THROW(platform::parse_key_script("# comment\n\ntap 13\ntap Enter\nclose\nwait 0\n"));
  // A comment after a step, as --help promises.
  const std::vector<platform::ScriptGroup> groups = platform::parse_key_script("tap S # menu\nwait 10 # load\n");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].steps.size(), 1u);
  EXPECT_EQ(groups[1].flips_before, 10);
}

// The tool windows' mouse steps: the pointer, held buttons, presses since the last query
// and wheel clicks, each group at its flip like the keys.
TEST(Mouse, ScriptStepsMoveThePointerPressButtonsAndTurnTheWheel) {
  HeadlessPlatform p(false);
  p.open_window();
  p.set_script(platform::parse_key_script(
      "move 100 -5\npress Left\nwheel 3\nwheel -1\nwait 1\nrelease Left\npress Left\nrelease Left\n"
      "press Right\nmove 7 8\n"));
  EXPECT_EQ(p.mouse_x(), 100);
  EXPECT_EQ(p.mouse_y(), -5);
  EXPECT_TRUE(p.mouse_down(platform::button::kLeft));
  EXPECT_EQ(p.mouse_wheel(), 2);
  EXPECT_EQ(p.mouse_wheel(), 0);
  p.flip();
  EXPECT_FALSE(p.mouse_down(platform::button::kLeft));  // a click within one group still counts
  EXPECT_EQ(p.mouse_hit(platform::button::kLeft), 2);
  EXPECT_EQ(p.mouse_hit(platform::button::kLeft), 0);
  EXPECT_TRUE(p.mouse_down(platform::button::kRight));
  EXPECT_EQ(p.mouse_x(), 7);
  EXPECT_FALSE(p.mouse_down(platform::button::kMiddle));
  EXPECT_FALSE(p.mouse_down(4));
}

// A recorded window run writes each key by key_name; the script must read back that key.
TEST(Keys, EveryKeyNameReadsBackAsItsCode) {
  for (int code = 1; code <= 255; ++code) {
    const std::vector<platform::ScriptGroup> groups =
        platform::parse_key_script("down " + platform::key_name(code) + "\n");
    ASSERT_EQ(groups[0].steps.size(), 1u);
    EXPECT_EQ(groups[0].steps[0].key, code) << platform::key_name(code);
  }
  EXPECT_EQ(platform::key_name(kUp), "Up");
}

// A recorded window run writes its steps with script_line; each must read back as itself.
TEST(Keys, EveryKindOfStepReadsBackFromItsScriptLine) {
  using Kind = platform::ScriptStep::Kind;
  const std::vector<platform::ScriptStep> steps{
      {Kind::Down, kUp},
      {Kind::Up, 37},
      {Kind::Tap, 13},
      {Kind::Close},
      {Kind::Terminate},
      {Kind::Move, 0, 1023, -5},
      {Kind::Press, platform::button::kLeft},
      {Kind::Release, platform::button::kRight},
      {Kind::Wheel, -3},
  };
  for (const platform::ScriptStep& step : steps) {
    const std::string line = platform::script_line(step);
    SCOPED_TRACE(line);
    const std::vector<platform::ScriptGroup> groups = platform::parse_key_script(line);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].steps.size(), 1u);
    const platform::ScriptStep& read = groups[0].steps[0];
    EXPECT_EQ(read.kind, step.kind);
    EXPECT_EQ(read.key, step.key);
    EXPECT_EQ(read.x, step.x);
    EXPECT_EQ(read.y, step.y);
  }
}

TEST(Pacing, SixtyFlipsSpanOneSecondInSixteenAndSeventeenMillisecondSteps) {
  HeadlessPlatform p(false);
  p.open_window();
  ASSERT_EQ(p.millisecs(), 1000);
  std::vector<int> steps;
  for (int flip = 0; flip < 60; ++flip) {
    const int before = p.millisecs();
    p.flip();
    p.wait_tick();
    steps.push_back(p.millisecs() - before);
  }
  EXPECT_EQ(p.millisecs(), 2000);
  EXPECT_EQ((std::vector<int>(steps.begin(), steps.begin() + 6)), (std::vector<int>{16, 17, 17, 16, 17, 17}));
}

TEST(Pacing, ALateFrameRestartsTheScheduleInsteadOfCatchingUp) {
  HeadlessPlatform p(false);
  p.open_window();
  p.advance_clock(40);  // this frame's own work took 40 ms
  p.flip();
  EXPECT_EQ(p.millisecs(), 1040);  // no sleep
  p.flip();
  EXPECT_EQ(p.millisecs(), 1057);  // the next flip is a whole step later, not shortened
}

}  // namespace
