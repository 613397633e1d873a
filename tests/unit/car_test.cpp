/*
 * Drives the car model frame by frame through Lenkung_und_Gas with keys held on a headless
 * platform. It checks speed, steering, heading wrap, position and the lap clock against worked
 * numbers. hold sets the exact set of pressed keys and frames runs that many frames. All cases
 * inside one test share one Game, so each case first resets the values it depends on.
 */
#include "game/race/car.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/keys.h"
#include "platform/sdl/headless_platform.h"

using namespace game;

namespace {

using platform::key::kDown;
using platform::key::kLeft;
using platform::key::kR;
using platform::key::kRight;
using platform::key::kUp;
constexpr double kRadiansPerDegree = 0.017453292519943295;

class CarTest : public testing::Test {
 protected:
  // Exactly these keys held from now on.
  void hold(const std::vector<int>& keys) {
    for (int key : {kLeft, kUp, kRight, kDown, kR}) hp.release_key(key);
    for (int key : keys) hp.press_key(key);
  }
  void frames(int count) {
    for (int n = 0; n < count; ++n) Lenkung_und_Gas(g, read_controls(hp), hp.millisecs());
  }

  platform::HeadlessPlatform hp{false};
  Game g{hp};
};

// The worked examples carry 5 or 6 significant digits.
double tolerance(double expected) { return std::fabs(expected) * 3e-5 + 1e-9; }

TEST_F(CarTest, SpeedRunsFollowTheWorkedExamples) {
  struct Check {
    int frame;
    double speed;
  };
  struct Run {
    const char* name;
    std::vector<int> lead_keys;  // held from rest for lead_frames first
    int lead_frames;
    std::vector<int> keys;
    std::vector<Check> checks;
  };
  // Throttle from rest starts at 0.01 and multiplies by 1.3 each frame (0.01 * 1.3 = 0.013) until
  // frame 18 reaches 1.12455. After that it adds 0.07 a frame, reaching 1.12455 + 99 * 0.07 =
  // 8.05456 at frame 117. Coasting takes 0.03 a frame off, and R takes 0.2 a frame down to -2.
  const Run runs[] = {
      {"Up from rest",
       {},
       0,
       {kUp},
       {{1, 0.013},
        {2, 0.0169},
        {3, 0.02197},
        {4, 0.028561},
        {5, 0.037129},
        {16, 0.66542},
        {17, 0.86504},
        {18, 1.12455},
        {19, 1.19455},
        {20, 1.26455},
        {116, 7.98456},
        {117, 8.05456},
        {300, 8.05456}}},
      {"coasting from top speed", {kUp}, 117, {}, {{1, 8.02456}, {267, 0.044537}, {268, 0.014537}, {500, 0.014537}}},
      {"Down from top speed", {kUp}, 117, {kDown}, {{40, 0.054565}, {41, 0}}},
      {"R from rest", {}, 0, {kR}, {{1, -0.2}, {2, -0.4}, {9, -1.8}, {10, -2}, {11, -2}}},
      {"coasting from full reverse", {kR}, 10, {}, {{66, -0.020001}, {67, 0.0099986}, {300, 0.0099986}}},
  };
  for (const Run& run : runs) {
    g.Geschwindigkeit = 0;
    g.Lenkung = 0;
    // The lead keys bring the car to a starting state first, such as 117 frames of Up for top
    // speed, before the checked keys take over.
    hold(run.lead_keys);
    frames(run.lead_frames);
    hold(run.keys);
    int frame = 0;
    for (const Check& check : run.checks) {
      // Frames advance by the gap to the next check, so each run's checks must be in rising frame
      // order.
      frames(check.frame - frame);
      frame = check.frame;
      EXPECT_NEAR(g.Geschwindigkeit, check.speed, tolerance(check.speed)) << run.name << ", frame " << frame;
    }
  }
}

TEST_F(CarTest, SingleFramesAtTheEdgesOfTheSpeedRules) {
  struct Case {
    float start;
    std::vector<int> keys;
    double after;
  };
  // Each case is one frame from the given speed with exactly these keys held.
  const Case cases[] = {
      {-1.5f, {kUp}, 0.013},       // throttle restarts from 0.01 and multiplies in the same frame
      {0, {kUp, kDown}, 0},        // 0.013 braked below 0 clamps to 0
      {5, {kUp, kDown}, 4.87},     // +0.07 - 0.2
      {8.05456f, {kUp}, 8.05456},  // the ceiling is tested before the increase
      {0.1f, {kDown}, 0},          // brake never reverses
      {-1.9f, {kR}, -2},           // reverse floor
      {0.02f, {}, 0.02},           // below the friction step: down and straight back up
      {-0.02f, {}, 0.01},          // a slow reverse turns into a forward creep
      {0, {}, 0},                  // only exactly 0 stands still
      {3, {kUp, kR}, 2.87},        // throttle and reverse add up
  };
  for (const Case& c : cases) {
    g.Geschwindigkeit = c.start;
    hold(c.keys);
    frames(1);
    EXPECT_NEAR(g.Geschwindigkeit, c.after, tolerance(c.after)) << "from " << c.start;
  }
}

TEST_F(CarTest, SteeringAndTurning) {
  struct Case {
    const char* name;
    float speed;  // held at this value before every frame
    float start;
    std::vector<int> keys;
    std::vector<double> lenkung;  // at the end of successive frames
  };
  const Case cases[] = {
      {"Left", 2, 0, {kLeft}, {-50, -100, -150, -200, -200}},
      {"Right", 2, 0, {kRight}, {50, 100, 150, 200, 200}},
      {"centring from the left", 2, -200, {}, {-133.33, -88.889, -59.259, -39.506, -26.337}},
      {"centring from the right", 2, 200, {}, {133.33, 88.889, 59.259}},
      {"Left and Right from -200", 2, -200, {kLeft, kRight}, {-150, -150, -150}},
      {"Left and Right from 200", 2, 200, {kLeft, kRight}, {200, 200}},
      {"Left at 0.5 stays on the limit", 0.5f, 0, {kLeft}, {-50, -50, -50}},
      {"Right at rest", 0, 0, {kRight}, {0, 0}},
      {"Left while reversing", -1, -100, {kLeft}, {0, 0}},
  };
  for (const Case& c : cases) {
    g.Lenkung = c.start;
    // The heading stays near 180, so wrapping at 0 or 360 cannot disturb the measured change.
    g.Winkel = 180;  // far from the wrap
    hold(c.keys);
    for (std::size_t n = 0; n < c.lenkung.size(); ++n) {
      // The speed is reset before every frame so that a speed change does not alter the steering
      // within a case.
      g.Geschwindigkeit = c.speed;
      const float heading = g.Winkel;
      frames(1);
      EXPECT_NEAR(g.Lenkung, c.lenkung[n], 0.005) << c.name << ", frame " << n + 1;
      // The heading changes by the end-of-frame steering divided by 100: Lenkung -50 turns the car
      // by -0.5 degrees.
      EXPECT_NEAR(g.Winkel - heading, g.Lenkung / 100, 1e-4) << c.name << ", frame " << n + 1;
    }
  }
}

TEST_F(CarTest, HeadingWrapsAfterTheMove) {
  struct Case {
    float heading, lenkung;
    std::vector<int> keys;
    double moved_with;  // heading the frame's motion used
    float after;
  };
  // 358.5 turned by 200 / 100 moves along 360.5 and is then stored as 0. The motion uses the
  // heading before the wrap.
  const Case cases[] = {
      {358.5f, 200, {kUp, kRight}, 360.5, 0},
      {0.5f, -200, {kUp, kLeft}, -1.5, 359},
      {359, 0, {kUp}, 359, 359},
      {720, 0, {kUp}, 720, 0},
      {-90, 0, {kUp}, -90, 359},
  };
  for (const Case& c : cases) {
    g.Winkel = c.heading;
    g.Lenkung = c.lenkung;
    g.Geschwindigkeit = 3;
    // Starting from the origin makes the position equal to exactly one frame's displacement.
    g.player_x = g.player_y = 0;
    hold(c.keys);
    frames(1);
    const double radians = c.moved_with * kRadiansPerDegree;
    EXPECT_EQ(g.Winkel, c.after) << c.heading;
    // At heading 0 the car moves along +y; x follows -sin and y follows cos of the heading.
    EXPECT_FLOAT_EQ(g.player_x, float(-std::sin(radians) * g.Geschwindigkeit)) << c.heading;
    EXPECT_FLOAT_EQ(g.player_y, float(std::cos(radians) * g.Geschwindigkeit)) << c.heading;
  }
}

TEST_F(CarTest, FullThrottleFromRestCoversAbout463PixelsStraightDown) {
  hold({kUp});
  // 117 frames of throttle reach top speed, and at heading 0 the summed moves come to about 462.7
  // pixels down with no sideways drift.
  frames(117);
  EXPECT_NEAR(g.player_y, 462.7, 0.05);
  EXPECT_EQ(g.player_x, 0);
}

TEST_F(CarTest, LapClockStartsAtTheFirstUpOfARaceOnly) {
  g.Neustart = 1;
  hold({kR});
  // Reversing at the start of a race does not start the lap clock or clear Neustart.
  frames(3);
  EXPECT_EQ(g.Neustart, 1);
  EXPECT_EQ(g.Aktuelle_Zeit, 0);

  hp.advance_clock(500);
  hold({kUp});
  frames(1);
  EXPECT_EQ(g.Neustart, 0);
  EXPECT_EQ(g.Aktuelle_Zeit, 1500);

  hold({});
  frames(1);
  hp.advance_clock(700);
  hold({kUp});
  frames(1);
  // A later Up, 700 ms after the clock was first stamped, leaves the stamped time alone because
  // Neustart is already 0.
  EXPECT_EQ(g.Aktuelle_Zeit, 1500);
}

}  // namespace
