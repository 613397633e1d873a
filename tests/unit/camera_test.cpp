/*
 * Tests the race camera and drawing by comparing the text lines that the headless platform passes
 * to a Recorder. The tests cover KameraUpdate's easing, DrawPlayer's screen position and rotation,
 * and DrawMap's choice and order of grid tiles around the camera. DrawMapTest reuses the
 * CameraTest fixture and puts a named picture in every map cell, so a drawn line shows which cell
 * it came from.
 */
#include "game/race/camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/race/car.h"
#include "game/state/track_format.h"
#include "platform/keys.h"
#include "platform/sdl/headless_platform.h"
#include "support/recorder.h"

using namespace game;

namespace {

using platform::key::kUp;

platform::ImagePtr picture(const std::string& path) {
  auto image = std::make_shared<platform::Image>();
  image->path = path;
  return image;
}

// Nine significant digits write a float exactly, so 359.5 becomes "359.5" and 0 becomes "0".
std::string number(float value) { return platform::format("%.9g", double(value)); }

class CameraTest : public testing::Test {
 protected:
  CameraTest() { hp.set_recorder(&rec); }

  platform::HeadlessPlatform hp{false};
  Game g{hp};
  test_support::Recorder rec;
};

TEST_F(CameraTest, EasesAFifthOfTheWayOnEachAxis) {
  struct Case {
    float camera, car, after;
  };
  // The camera closes a fifth of the gap on each axis: 0 towards 100 gives 20, and -50 towards 50
  // gives -30.
  const Case cases[] = {
      {0, 100, 20},       {100, 0, 80}, {-50, 50, -30}, {50, 50, 50},  // already on the car
      {0.1f, 0.1f, 0.1f},
  };
  for (const Case& c : cases) {
    g.Kamera_x = c.camera;
    g.player_x = c.car;
    // The y axis gets the mirrored values, so one case checks both axes.
    g.Kamera_y = -c.camera;  // the other axis, mirrored
    g.player_y = -c.car;
    KameraUpdate(g);
    EXPECT_FLOAT_EQ(g.Kamera_x, c.after) << c.camera << " towards " << c.car;
    EXPECT_FLOAT_EQ(g.Kamera_y, -c.after) << c.camera << " towards " << c.car;
  }
}

TEST_F(CameraTest, CarAtTopSpeedIsDrawnAbout40PixelsAhead) {
  g.Auto = picture("car.png");
  g.Winkel = 270;  // driving right
  g.Geschwindigkeit = 8.05456161f;
  hp.press_key(kUp);
  // The camera moves before the car in each frame, so at a steady speed v its lag L settles where
  // 4L/5 + v = L. That makes L = 5v, about 40.27 at top speed. After 200 frames the car is drawn
  // that far right of the screen centre at 512.
  for (int frame = 0; frame < 200; ++frame) {
    KameraUpdate(g);
    Lenkung_und_Gas(g, read_controls(hp), hp.millisecs());
  }
  rec.frame.clear();
  DrawPlayer(g);
  const std::string line = rec.frame.at(0);
  const float x = std::stof(line.substr(std::string("image car.png ").size()));
  EXPECT_NEAR(x, 512 + 40.3, 0.05);
}

TEST_F(CameraTest, DrawPlayerTurnsTheCarAndResetsTheRotation) {
  g.Auto = picture("car.png");
  g.player_x = 100.25f;
  g.player_y = -20;
  g.Kamera_x = 50;
  g.Kamera_y = 10.5f;
  for (float heading : {0.0f, 90.0f, 359.5f}) {
    rec.frame.clear();
    g.Winkel = heading;
    DrawPlayer(g);
    // The rect drawn afterwards must carry rotation=0, which shows DrawPlayer did not leave the
    // car's rotation set.
    hp.rect(0, 0, 1, 1);
    // Screen position is the world position minus the camera plus the screen centre: 100.25 - 50 +
    // 512 = 562.25, and -20 - 10.5 + 384 = 353.5.
    const std::vector<std::string> expected = {
        "image car.png 562.25 353.5 color=255,255,255 alpha=1 rotation=" + number(heading),
        "rect 0 0 1 1 color=255,255,255 alpha=1 rotation=0",
    };
    EXPECT_EQ(rec.frame, expected);
  }
}

// Every cell of the grid holds a picture named after it.
class DrawMapTest : public CameraTest {
 protected:
  DrawMapTest() {
    for (int col = 0; col < game::kGridSize; ++col) {
      for (int row = 0; row < game::kGridSize; ++row) {
        g.Map[std::size_t(col)][std::size_t(row)] = picture(std::to_string(col) + "-" + std::to_string(row));
      }
    }
  }
  // The expected position repeats the float steps, col * 200 as a float minus the camera and then
  // rounded to float, so the text compares exactly.
  std::string tile_line(int col, int row) const {
    return "image " + std::to_string(col) + "-" + std::to_string(row) + " " +
           number(float(double(float(col * 200)) - double(g.Kamera_x))) + " " +
           number(float(double(float(row * 200)) - double(g.Kamera_y))) + " color=255,255,255 alpha=1 rotation=0";
  }
};

TEST_F(DrawMapTest, DrawsTheBlockAroundTheCameraColumnByColumn) {
  struct Case {
    float kamera_x, kamera_y;
    int first_col, first_row;
    const char* first_x;
  };
  // The first column is the camera's cell minus one: 399.9 / 200 gives column 0, 400 gives 1, and
  // 1234.5 gives 5 with x = 1000 - 1234.5 = -234.5.
  const Case cases[] = {
      {399.9f, 400, 0, 1, "-399.899994"},
      {400, 400, 1, 1, "-200"},
      {1234.5f, 8000.25f, 5, 39, "-234.5"},
  };
  for (const Case& c : cases) {
    g.Kamera_x = c.kamera_x;
    g.Kamera_y = c.kamera_y;
    rec.frame.clear();
    DrawMap(g);
    // 48 tiles are 8 columns by 6 rows, drawn down each column, so index 47 is the last column's
    // last row.
    ASSERT_EQ(rec.frame.size(), 48u) << c.kamera_x;
    EXPECT_EQ(rec.frame[0], tile_line(c.first_col, c.first_row));
    EXPECT_NE(rec.frame[0].find(std::string(" ") + c.first_x + " "), std::string::npos) << rec.frame[0];
    EXPECT_EQ(rec.frame[1], tile_line(c.first_col, c.first_row + 1));  // down the column first
    EXPECT_EQ(rec.frame[6], tile_line(c.first_col + 1, c.first_row));
    EXPECT_EQ(rec.frame[47], tile_line(c.first_col + 7, c.first_row + 5));
  }
}

TEST_F(DrawMapTest, CellsOutsideTheGridOrWithoutAPictureAreSkipped) {
  struct Case {
    const char* name;
    float kamera_x, kamera_y;
    bool empty_cell;  // cell (3, 2) has no picture
    std::size_t drawn;
  };
  // With the camera at the origin, column -1 and row -1 fall off the grid, leaving 7 by 5 tiles.
  // At x 8800 the columns run from 43 to 50, and column 50 is outside.
  const Case cases[] = {
      {"camera at the origin: column and row -1", 0, 0, false, 7 * 5},
      {"one empty cell", 400, 400, true, 47},
      {"past the right edge: column 50", 8800, 400, false, 7 * 6},
      {"past the bottom edge: rows 50 and 51", 400, 9400, false, 8 * 4},
      {"far away", -1e12f, 1e12f, false, 0},
  };
  for (const Case& c : cases) {
    if (c.empty_cell) g.Map[3][2] = nullptr;
    g.Kamera_x = c.kamera_x;
    g.Kamera_y = c.kamera_y;
    rec.frame.clear();
    DrawMap(g);
    EXPECT_EQ(rec.frame.size(), c.drawn) << c.name;
    // The picture is put back so later cases see a full grid again.
    if (c.empty_cell) g.Map[3][2] = picture("3-2");
  }
}

}  // namespace
