// Real pixels from the offscreen surface: blending, rotation, text placement.
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/menu.h"
#include "pictures/glyphs.h"
#include "pictures/pictures.h"
#include "platform/sdl/headless_platform.h"
#include "support/game_dir.h"
#include "support/temp_folder.h"

namespace {

using platform::HeadlessPlatform;

const std::string kMenuFont = std::string(KURVENJAGD_SOURCE_DIR) + "/assets/fonts/KurvenjagdRund-Medium.ttf";

TEST(Drawing, HalfBlackRectangleHalvesTheColourBelow) {
  HeadlessPlatform p;
  p.open_window();
  p.set_color(200, 120, 60);
  p.rect(0, 0, 100, 100);
  p.set_color(0, 0, 0);
  p.set_alpha(0.5f);
  p.rect(10, 10, 50, 50);
  const auto mixed = p.pixel(30, 30);
  EXPECT_NEAR(mixed.r, 100, 3);
  EXPECT_NEAR(mixed.g, 60, 3);
  EXPECT_NEAR(mixed.b, 30, 3);
  const auto untouched = p.pixel(80, 80);
  EXPECT_EQ(untouched.r, 200);
}

TEST(Drawing, StateIsClampedAndKept) {
  HeadlessPlatform p;
  p.open_window();
  p.set_color(300, -5, 128);
  p.set_alpha(7);
  p.rect(0, 0, 10, 10);
  p.rect(20, 0, 10, 10);  // same state without setting it again
  EXPECT_EQ(p.pixel(25, 5).r, 255);
  EXPECT_EQ(p.pixel(25, 5).g, 0);
  EXPECT_EQ(p.pixel(25, 5).b, 128);
}

TEST(Drawing, OvalIsInscribedInItsRectangle) {
  HeadlessPlatform p;
  p.open_window();
  p.set_color(255, 0, 0);
  p.oval(180, 480, 100, 100);
  EXPECT_EQ(p.pixel(230, 530).r, 255);  // centre
  EXPECT_EQ(p.pixel(181, 530).r, 255);  // left edge, middle row
  EXPECT_EQ(p.pixel(182, 482).r, 0);    // corner of the rectangle stays outside
  EXPECT_EQ(p.pixel(230, 579).r, 255);  // bottom row
  EXPECT_EQ(p.pixel(230, 581).r, 0);
}

TEST(Drawing, PictureRotatesAboutAHalfPixelCentre) {
  // 33 x 17: the handle lies at (16.5, 8.5). The top-left quarter is red, the rest blue.
  const test_support::TempFolder temp;
  const std::string path = temp.file("rotate.png");
  pictures::Pixels pixels(33, 17);
  pixels.has_alpha = true;
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 33; ++x) {
      std::uint8_t* px = pixels.at(x, y);
      const bool red = x < 16 && y < 8;
      px[0] = red ? 255 : 0;
      px[2] = red ? 0 : 255;
      px[3] = 255;
    }
  pictures::write_png(path, pixels);
  HeadlessPlatform p;
  p.open_window();
  auto image = p.load_image(path, 1024);
  image->move_handle_to_centre();
  EXPECT_FLOAT_EQ(image->handle_x, 16.5f);
  EXPECT_FLOAT_EQ(image->handle_y, 8.5f);

  p.set_rotation(180);
  p.draw_image(*image, 500, 300);
  // Turned half round its centre, the red quarter lies bottom right and the picture
  // covers the same box: x 483.5 ... 516.5, y 291.5 ... 308.5.
  EXPECT_EQ(p.pixel(510, 305).r, 255);
  EXPECT_EQ(p.pixel(490, 295).b, 255);
  EXPECT_EQ(p.pixel(485, 300).b, 255);
  EXPECT_EQ(p.pixel(514, 296).b, 255);
  EXPECT_EQ(p.pixel(481, 300).b, 0);
  EXPECT_EQ(p.pixel(519, 300).b, 0);

  p.set_rotation(90);  // clockwise: the red top-left quarter turns to the top right
  p.cls();
  p.draw_image(*image, 500, 300);
  EXPECT_EQ(p.pixel(504, 290).r, 255);
  EXPECT_EQ(p.pixel(496, 310).b, 255);
}

// SDL clips in int: a rectangle whose x + w passes 2^31 crashed it, and a picture zoomed
// past 2 GiB of stretched pixels was not drawn at all. The frame shows their parts on it.
TEST(Drawing, FarAndHugeDrawingsShowJustTheirPartOnTheFrame) {
  HeadlessPlatform p;
  p.open_window();
  const struct {
    float x, y, w, h;
    int first_column, end_column;  // filled on row y + 5; equal: nothing is
  } rects[] = {
      {2147483392.0f, 10, 1000, 10, 0, 0},              // starts far right, would end past 2^31
      {1000, 10, 2147483520.0f, 10, 1000, 1024},        // reaches from the frame past 2^31
      {-2147483392.0f, 10, 2147483520.0f, 10, 0, 128},  // reaches from far left onto the frame
      {100, 2147483500.0f, 150, 150, 0, 0},             // far below
      {-3e9f, 10, 6e9f, 10, 0, 1024},                   // beyond int on both sides
  };
  for (const auto& r : rects) {
    SCOPED_TRACE(testing::Message() << r.x << " " << r.y << " " << r.w << " " << r.h);
    p.cls();
    p.set_color(255, 0, 0);
    p.rect(r.x, r.y, r.w, r.h);
    for (int column : {0, 127, 128, 999, 1000, 1023}) {
      const bool filled = column >= r.first_column && column < r.end_column;
      EXPECT_EQ(p.pixel(column, 15).r, filled ? 255 : 0) << column;
    }
  }

  // A 400 x 400 picture, red left of column 200 and blue from it, at 64 times its size
  // with column 200 at window pixel 512: the stretched whole would be 25600 pixels square.
  const test_support::TempFolder temp;
  const std::string path = temp.file("halves.png");
  pictures::Pixels pixels(400, 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) {
      pixels.at(x, y)[0] = x < 200 ? 255 : 0;
      pixels.at(x, y)[2] = x < 200 ? 0 : 255;
    }
  pictures::write_png(path, pixels);
  const auto image = p.load_image(path, 1024);
  p.cls();
  p.set_color(255, 255, 255);
  p.draw_image_scaled(*image, 512 - 200 * 64, 384 - 200 * 64, 64);
  // Linear filtering blends the halves within one stretched pixel of their edge.
  for (int y : {0, 384, 767}) {
    EXPECT_EQ(p.pixel(0, y).r, 255) << y;
    EXPECT_EQ(p.pixel(512 - 96, y).r, 255) << y;
    EXPECT_EQ(p.pixel(512 + 96, y).b, 255) << y;
    EXPECT_EQ(p.pixel(1023, y).b, 255) << y;
  }
}

TEST(Drawing, MaskedJpegBlackIsAHole) {
  const test_support::TempFolder temp;
  const std::string path = temp.file("mask.jpg");
  test_support::write_solid_picture(path, 64, 64, 0, 0, 0);
  HeadlessPlatform p;
  p.open_window();
  p.set_color(0, 200, 0);
  p.rect(0, 0, 200, 200);
  p.set_color(255, 255, 255);
  p.draw_image(*p.load_image(path, 1024), 10, 10);
  EXPECT_EQ(p.pixel(40, 40).g, 200);  // the green below shows through
}

// The bottom-most row of a glyph with ink, scanning a column range.
int lowest_ink_row(const HeadlessPlatform& p, int x0, int x1) {
  for (int y = HeadlessPlatform::kHeight - 1; y >= 0; --y)
    for (int x = x0; x < x1; ++x)
      if (p.pixel(x, y).r > 128) return y;
  return -1;
}

TEST(Drawing, TextLineBoxTopIsTheAscenderLine) {
  HeadlessPlatform p;
  p.open_window();
  auto font = p.load_font("Font_ganzganzgross", kMenuFont, 60);
  p.set_font(font);
  p.text(100, 200, u"H");
  // "H" sits on the baseline, which lies one ascender below the given y.
  EXPECT_NEAR(lowest_ink_row(p, 90, 200), 200 + font->ascender - 1, 1);
}

TEST(Drawing, MissingCharactersAreSkippedWithoutAdvancing) {
  HeadlessPlatform p;
  p.open_window();
  auto font = p.load_font("Font_gross", kMenuFont, 20);
  ASSERT_FALSE(font->glyphs[1].present);
  p.set_font(font);
  p.text(100, 100, u"AB");
  p.text(100, 200, u"A\u0001B\u4e00");
  for (int x = 95; x < 160; ++x)
    for (int dy = 0; dy < 30; ++dy) ASSERT_EQ(p.pixel(x, 100 + dy).r, p.pixel(x, 200 + dy).r) << x << "," << dy;
}

// The rightmost column with ink in rows y0 ... y1.
int rightmost_ink_column(const HeadlessPlatform& p, int y0, int y1) {
  for (int x = HeadlessPlatform::kWidth - 1; x >= 0; --x)
    for (int y = y0; y < y1; ++y)
      if (p.pixel(x, y).r > 40) return x;
  return -1;
}

TEST(Drawing, LockNoticeEndsBeforeTheRightArrow) {
  HeadlessPlatform p;
  p.open_window();
  p.set_font(p.load_font("Font_gross", kMenuFont, 20));
  int y = game::kLockNoticeY;
  for (const char16_t* line : {u"Du hast dich fuer diese Strecke", u"noch nicht qualifiziert."}) {
    p.cls();
    p.text(game::kLockNoticeX, float(y), line);
    EXPECT_LT(rightmost_ink_column(p, y - 10, y + 40), game::kRightArrowX - 5) << "a few pixels clear of the arrow";
    y += game::kLockNoticeLine;
  }
}

TEST(Drawing, GoldenSSitsExactlyOverTheSOfRennenStarten) {
  HeadlessPlatform p;
  p.open_window();
  auto font = p.load_font("Font_gross", kMenuFont, 20);
  p.set_font(font);
  p.text(game::kStartTextX, game::kStartTextY, u"Rennen Starten");
  std::vector<HeadlessPlatform::Rgb> words;
  const pictures::Glyph& s = font->glyphs['S'];
  const int x0 = game::kStartKeyX + s.left;
  const int top = game::kStartTextY - 5, bottom = game::kStartTextY + 35;
  for (int y = top; y < bottom; ++y)
    for (int x = x0; x < x0 + s.width; ++x) words.push_back(p.pixel(x, y));
  p.cls();
  p.text(game::kStartKeyX, game::kStartTextY, u"S");
  std::size_t at = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = x0; x < x0 + s.width; ++x, ++at) ASSERT_EQ(words[at].r, p.pixel(x, y).r) << x << "," << y;
}

TEST(Drawing, UnreadableFontFallsBackToTheBuiltInFont) {
  HeadlessPlatform p;
  p.open_window();
  auto font = p.load_font("Font", "no/such/font.ttf", 20);
  ASSERT_NE(font, nullptr);
  p.set_font(font);
  p.text(10, 10, u"Beenden");
  EXPECT_GT(lowest_ink_row(p, 0, 200), 10);
}

}  // namespace
