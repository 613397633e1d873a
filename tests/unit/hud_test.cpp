/*
 * Tests the race HUD. A Recorder captures Anzeige's draw calls as text lines on a headless
 * platform, first for a race's first frame and then for several lap states. The font tests draw
 * texts into the headless screen and measure their white pixels. This checks that the decimal
 * point has its own cell and that the longest texts stay apart and inside the bar.
 */
#include "game/race/hud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/glyphs.h"
#include "platform/sdl/headless_platform.h"
#include "support/recorder.h"

using namespace game;

namespace {

constexpr const char* kFontFile = "../assets/fonts/KurvenjagdSegment-Regular.ttf";
const std::string kWhite = " color=255,255,255 alpha=1 rotation=0 font=";

class HudTest : public testing::Test {
 protected:
  // The recorder is attached after the fonts load, so frames hold only Anzeige's calls.
  HudTest() {
    g.ZahlenFont = hp.load_font("ZahlenFont", kFontFile, 30);
    g.ZahlenFont_klein = hp.load_font("ZahlenFont_klein", kFontFile, 15);
    hp.set_recorder(&rec);
  }

  // g is built from hp, so hp must be declared first.
  platform::HeadlessPlatform hp{false};
  Game g{hp};
  test_support::Recorder rec;
};

TEST_F(HudTest, FirstFrameOfARace) {
  Anzeige(g, hp.millisecs());
  const std::vector<std::string> expected = {
      "rect 0 0 1024 50 color=0,0,0 alpha=0.5 rotation=0",
      "text 10 12 \"Runde: 0\"" + kWhite + "ZahlenFont",
      "text 300 7 \"Aktuelle Zeit: ?\"" + kWhite + "ZahlenFont",
      "text 750 12 \"Beste Zeit: -\"" + kWhite + "ZahlenFont",
      "text 300 35 \"Letzte Runde: 0.000\"" + kWhite + "ZahlenFont_klein",
  };
  EXPECT_EQ(rec.frame, expected);
}

TEST_F(HudTest, TextsForTheLapState) {
  struct Case {
    int runde;
    float lap_start;  // Aktuelle_Zeit
    int clock;
    float best, last;
    const char* runde_text;
    const char* running_text;
    const char* best_text;
    const char* last_text;
  };
  // Times are cut to three decimals, not rounded. 13345 - 1000 gives 12.345, 23.456f gives 23.455
  // and 99.9999f gives 99.999. A best of 0 or -1 shows "-", and a lap start of -5 shows "?".
  const Case cases[] = {
      {3, 1000, 13345, 23.456f, 61.234f, "Runde: 3", "Aktuelle Zeit: 12.345", "Beste Zeit: 23.455",
       "Letzte Runde: 61.234"},
      {12, 1000, 1005, 0, 99.9999f, "Runde: 12", "Aktuelle Zeit: 0.004", "Beste Zeit: -", "Letzte Runde: 99.999"},
      {1, 2048, 2000, -1, 59.999f, "Runde: 1", "Aktuelle Zeit: -0.048", "Beste Zeit: -", "Letzte Runde: 59.999"},
      // The clock is not rounded to a float first: that would make this 0.000.
      {1, 16777216, 16777217, 9.9999f, 0, "Runde: 1", "Aktuelle Zeit: 0.001", "Beste Zeit: 9.999",
       "Letzte Runde: 0.000"},
      {0, -5, 5000, 1234567, 0, "Runde: 0", "Aktuelle Zeit: ?", "Beste Zeit: 1234567.00 ", "Letzte Runde: 0.000"},
  };
  for (const Case& c : cases) {
    g.Runde = c.runde;
    g.Aktuelle_Zeit = c.lap_start;
    g.Beste_Zeit = c.best;
    g.Letzte_Runde = c.last;
    // Moves the clock so millisecs() reads exactly the case's clock.
    hp.advance_clock(c.clock - hp.millisecs());
    rec.frame.clear();
    Anzeige(g, hp.millisecs());
    ASSERT_EQ(rec.frame.size(), 5u);
    // Record 0 is the bar. Each check looks for the whole quoted text in its record.
    const auto shows = [&](std::size_t line, const char* text) {
      EXPECT_NE(rec.frame[line].find(std::string("\"") + text + "\""), std::string::npos)
          << rec.frame[line] << " should show " << text;
    };
    shows(1, c.runde_text);
    shows(2, c.running_text);
    shows(3, c.best_text);
    shows(4, c.last_text);
  }
}

// The columns and rows with ink of a text drawn alone in white on black, in the top
// 100 rows of the screen.
struct Ink {
  // With these starting values, the first inked pixel sets all four edges. A text with no ink
  // leaves left above right.
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

Ink ink_of(platform::HeadlessPlatform& p, const platform::FontPtr& font, float x, float y, std::u16string_view text) {
  p.set_color(0, 0, 0);
  p.cls();
  p.set_font(font);
  p.set_color(255, 255, 255);
  p.text(x, y, text);
  Ink ink;
  for (int row = 0; row < 100; ++row)
    for (int column = 0; column < platform::HeadlessPlatform::kWidth; ++column)
      if (p.pixel(column, row).r > 40) {
        ink = {std::min(ink.left, column), std::max(ink.right, column), std::min(ink.top, row),
               std::max(ink.bottom, row)};
      }
  return ink;
}

TEST(HudFont, DecimalPointHasACellOfItsOwn) {
  platform::HeadlessPlatform p;
  for (int size : {30, 15}) {
    const platform::FontPtr font = p.load_font("ZahlenFont", kFontFile, size);
    const pictures::Glyph& point = font->glyphs['.'];
    const pictures::Glyph& digit = font->glyphs['0'];
    // The point must be at least a quarter of a digit's width. Its ink, scaled by 64 to the
    // advance's units, must lie within its advance.
    EXPECT_GE(point.advance * 4, digit.advance) << size;
    EXPECT_GE(point.left, 0) << size;
    EXPECT_LE((point.left + point.width) * 64, point.advance) << size;
  }
}

TEST(HudFont, LongestTextsFitTheirPlacesAndDoNotTouch) {
  platform::HeadlessPlatform p;
  p.open_window();
  const platform::FontPtr big = p.load_font("ZahlenFont", kFontFile, 30);
  const platform::FontPtr small = p.load_font("ZahlenFont_klein", kFontFile, 15);
  const Ink round = ink_of(p, big, kHudRound.x, kHudRound.y, u"Runde: 999");
  const Ink running = ink_of(p, big, kHudRunning.x, kHudRunning.y, u"Aktuelle Zeit: 999.999");
  const Ink best = ink_of(p, big, kHudBest.x, kHudBest.y, u"Beste Zeit: 123.456");
  const Ink last = ink_of(p, small, kHudLast.x, kHudLast.y, u"Letzte Runde: 999.999");
  // Round stays left of both the running time and the last lap, and both of those stay left of
  // best.
  EXPECT_LT(round.right, running.left);
  EXPECT_LT(round.right, last.left);
  EXPECT_LT(running.right, best.left);
  EXPECT_LT(last.right, best.left);
  EXPECT_LT(best.right, platform::Platform::kWidth);
  for (const Ink& ink : {round, running, best, last}) {
    EXPECT_GE(ink.top, 0);
    EXPECT_LT(ink.bottom, kHudBarHeight);  // inside the dark HUD bar
  }
  EXPECT_GT(last.top, running.bottom + 1) << "a clear row between the clock and the last lap";
}

}  // namespace
