#include "game/race/car.h"

#include <cmath>

#include "game/race/physics.h"

namespace game {

namespace {

using namespace physics;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Steering and heading. The clamps run every frame, outside the key tests, so holding
// Left and Right together pins a hard left turn at -150.
void steer(RaceState& r, const Controls& keys) {
  if (keys.left) r.Lenkung = float(double(r.Lenkung) - kSteerStep);
  if (r.Lenkung < -kMostSteering) r.Lenkung = -kMostSteering;
  if (keys.right) r.Lenkung = float(double(r.Lenkung) + kSteerStep);
  if (r.Geschwindigkeit < 0) r.Lenkung = 0;  // a reversing car cannot steer
  if (r.Lenkung > kMostSteering) r.Lenkung = kMostSteering;

  if (!keys.left && !keys.right) {
    // Two thirds stay each frame: the wheel centres geometrically, never quite to 0.
    if (r.Lenkung < 0) r.Lenkung = float(double(r.Lenkung) + (double(r.Lenkung) * -1.0) / kSteeringCentring);
    if (r.Lenkung > 0) r.Lenkung = float(double(r.Lenkung) - double(r.Lenkung) / kSteeringCentring);
  }

  // No sharper turn than the speed allows; a car at rest cannot turn.
  const double limit = double(r.Geschwindigkeit) * kSteeringPerSpeed;
  if (r.Lenkung > 0 && r.Lenkung > limit) r.Lenkung = float(limit);
  if (r.Lenkung < 0 && r.Lenkung < limit * -1.0) r.Lenkung = float(limit * -1.0);

  r.Winkel = float(double(r.Winkel) + double(r.Lenkung) / kSteeringPerDegree);
}

void throttle_brake_reverse(RaceState& r, const Controls& keys) {
  if (keys.up && r.Geschwindigkeit < kTopSpeed) {
    if (r.Geschwindigkeit <= 0) r.Geschwindigkeit = kStartSpeed;
    // Always applied after the start speed, so the first frame from rest ends at 0.013.
    if (r.Geschwindigkeit < kSlowLimit) {
      r.Geschwindigkeit = float(double(r.Geschwindigkeit) * double(kSlowGrowth));
    } else {
      r.Geschwindigkeit = float(double(r.Geschwindigkeit) + double(kThrottleStep));
    }
  }
  if (keys.down) {
    r.Geschwindigkeit = float(double(r.Geschwindigkeit) - double(kBrakeStep));
    if (r.Geschwindigkeit < 0) r.Geschwindigkeit = 0;
  }
  if (keys.reverse) {
    r.Geschwindigkeit = float(double(r.Geschwindigkeit) - double(kBrakeStep));
    if (r.Geschwindigkeit < kFastestReverse) r.Geschwindigkeit = kFastestReverse;
  }
  if (!keys.up && !keys.down && !keys.reverse) {
    // No clamp at 0: a speed below the friction step drops under 0 and comes straight
    // back, so a coasting car keeps creeping.
    if (r.Geschwindigkeit > 0) r.Geschwindigkeit = float(double(r.Geschwindigkeit) - double(kRollingFriction));
    if (r.Geschwindigkeit < 0) r.Geschwindigkeit = float(double(r.Geschwindigkeit) + double(kRollingFriction));
  }
}

}  // namespace

void Lenkung_und_Gas(RaceState& r, const Controls& keys, int now) {
  if (keys.up && r.Neustart == 1) {
    r.Neustart = 0;
    r.Aktuelle_Zeit = float(now);
  }

  steer(r, keys);
  throttle_brake_reverse(r, keys);

  // Moves with this frame's heading before the wrap below.
  const double radians = double(r.Winkel) * kRadiansPerDegree;
  r.player_x = float(double(r.player_x) - std::sin(radians) * double(r.Geschwindigkeit));
  r.player_y = float(double(r.player_y) + std::cos(radians) * double(r.Geschwindigkeit));

  // Not a modulo: just past 359 jumps to 0, just below 0 to 359.
  if (r.Winkel > 359) r.Winkel = 0;
  if (r.Winkel < 0) r.Winkel = 359;
}

}  // namespace game
