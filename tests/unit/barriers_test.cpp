// The tyre stacks: where they are drawn and how they brake the car.
#include "game/race/barriers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/race/car.h"
#include "platform/keys.h"
#include "platform/sdl/headless_platform.h"
#include "support/recorder.h"

using namespace game;

namespace {

using platform::key::kDown;
using platform::key::kR;
using platform::key::kUp;

class BarriersTest : public testing::Test {
 protected:
  BarriersTest() {
    g.ReifenGrafik = std::make_shared<platform::Image>();
    g.ReifenGrafik->path = "collision.png";
    hp.set_recorder(&rec);
  }
  // Barriers at the given world corners, all of one size.
  void barriers(const std::vector<Corner>& corners, int width, int height) {
    g.ReifenKoordinate = corners;
    g.Reifenbreite = width;
    g.Reifenhoehe = height;
  }
  // One barrier the car cannot miss.
  void wall() { barriers({{-1000, -1000}}, 100000, 100000); }
  void hold(const std::vector<int>& keys) {
    for (int key : {kUp, kDown, kR}) hp.release_key(key);
    for (int key : keys) hp.press_key(key);
  }

  platform::HeadlessPlatform hp{false};
  Game g{hp};
  test_support::Recorder rec;
};

TEST_F(BarriersTest, ContactRulesOnOneFrame) {
  struct Case {
    float speed;
    std::vector<int> keys;
    int barriers_touched;
    double after;
  };
  const Case cases[] = {
      {9, {}, 1, 6},                                     // a third goes
      {9, {}, 2, 4},                                     // twice: four ninths stay
      {-1, {}, 1, 0},                                    // backwards contact stops
      {0, {}, 1, 0},           {0.06f, {kUp}, 1, 0.05},  // 0.04 lifted to the creep speed
      {-0.2f, {kUp}, 1, 0.05}, {1, {kDown}, 1, -0.005}, {1, {kUp, kDown}, 1, -0.005},
      {9, {}, 0, 9},  // no barrier on the track
  };
  for (const Case& c : cases) {
    if (c.barriers_touched == 0) {
      barriers({}, 0, 0);
    } else {
      barriers(std::vector<Corner>(std::size_t(c.barriers_touched), {-1000, -1000}), 100000, 100000);
    }
    g.Geschwindigkeit = c.speed;
    hold(c.keys);
    rec.frame.clear();
    draw_barriers(g);
    brake_at_barriers(g, g, read_controls(hp));
    EXPECT_FLOAT_EQ(g.Geschwindigkeit, float(c.after)) << c.speed << " with " << c.barriers_touched << " barriers";
    EXPECT_EQ(rec.frame.size(), std::size_t(c.barriers_touched));
  }
}

TEST_F(BarriersTest, FullThrottleIntoABarrierSlowsToACreep) {
  wall();
  hold({kUp});
  g.Geschwindigkeit = 8.05456161f;  // top speed
  const double moved[] = {8.0546, 5.4397, 3.6965, 2.5343, 1.7595};
  for (int frame = 1; frame <= 30; ++frame) {
    Lenkung_und_Gas(g, read_controls(hp), hp.millisecs());  // the frame's motion uses this speed
    if (frame <= 5) {
      EXPECT_NEAR(g.Geschwindigkeit, moved[frame - 1], 5e-5) << frame;
    }
    if (frame >= 27) {
      EXPECT_FLOAT_EQ(g.Geschwindigkeit, 0.065f) << frame;
    }
    brake_at_barriers(g, g, read_controls(hp));
    if (frame == 25) {
      EXPECT_GT(g.Geschwindigkeit, 0.05f);
    }
    if (frame >= 26) {
      EXPECT_FLOAT_EQ(g.Geschwindigkeit, 0.05f) << frame;
    }
  }
}

TEST_F(BarriersTest, ReversingOrBrakingInContact) {
  wall();
  hold({kR});
  for (int frame = 1; frame <= 3; ++frame) {
    Lenkung_und_Gas(g, read_controls(hp), hp.millisecs());
    EXPECT_FLOAT_EQ(g.Geschwindigkeit, -0.2f);  // backs out at 0.2 a frame
    brake_at_barriers(g, g, read_controls(hp));
    EXPECT_EQ(g.Geschwindigkeit, 0);
  }
  hold({kDown});
  g.Geschwindigkeit = 3;
  for (int frame = 1; frame <= 3; ++frame) {
    Lenkung_und_Gas(g, read_controls(hp), hp.millisecs());
    brake_at_barriers(g, g, read_controls(hp));
    EXPECT_FLOAT_EQ(g.Geschwindigkeit, -0.005f);
  }
  Lenkung_und_Gas(g, read_controls(hp), hp.millisecs());
  EXPECT_EQ(g.Geschwindigkeit, 0);  // the next brake step turns it into a stand
}

TEST_F(BarriersTest, ContactGeometry) {
  // One barrier 20 x 20 at world (bx, -8); the car box is 16 square, centred on the car.
  struct Case {
    const char* name;
    float player_x, player_y, kamera_x;
    int bx;
    bool contact;
  };
  const Case cases[] = {
      {"car left on barrier right", 128, 0, 0, 100, true},
      {"one pixel right of it", 129, 0, 0, 100, false},
      {"car right on barrier left", 92, 0, 0, 100, true},
      {"one pixel left of it", 91, 0, 0, 100, false},
      {"car top on barrier bottom", 110, 20, 0, 100, true},
      {"one pixel below it", 110, 21, 0, 100, false},
      // The barrier's screen left is -3.75: truncated to -3, its right edge reaches the
      // car at 17; rounded down to -4 it would stop at 16.
      {"barrier left of the screen truncated towards zero", 28.75f, 0, 515.75f, 0, true},
  };
  for (const Case& c : cases) {
    barriers({{c.bx, -8}}, 20, 20);
    g.player_x = c.player_x;
    g.player_y = c.player_y;
    g.Kamera_x = c.kamera_x;
    g.Geschwindigkeit = 3;
    brake_at_barriers(g, g, read_controls(hp));
    EXPECT_EQ(g.Geschwindigkeit == 2, c.contact) << c.name;
  }
}

TEST_F(BarriersTest, BarriersAreDrawnAtTheirScreenPositionInTheirOrder) {
  barriers({{10, 20}, {-30, 40}}, 16, 16);
  g.Kamera_x = 0.5f;
  g.Kamera_y = -100;
  draw_barriers(g);
  const std::vector<std::string> expected = {
      "image collision.png 521.5 504 color=255,255,255 alpha=1 rotation=0",
      "image collision.png 481.5 524 color=255,255,255 alpha=1 rotation=0",
  };
  EXPECT_EQ(rec.frame, expected);
}

}  // namespace
