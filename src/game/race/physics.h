#pragma once
// The driving model's numbers, per frame. The race and the author-lap search both take
// them from here. The float ones are float literals on purpose: the model computes with
// the float value widened to double, not with the decimal.

namespace game::physics {

// ---- Throttle, brake, reverse (pixels per frame) ----
constexpr float kTopSpeed = 8;        // Up adds speed only below this
constexpr float kStartSpeed = 0.01f;  // Up from rest or reverse
constexpr float kSlowGrowth = 1.3f;   // below 1, Up multiplies the speed
constexpr float kSlowLimit = 1;       // ... from here on it adds kThrottleStep
constexpr float kThrottleStep = 0.07f;
constexpr float kBrakeStep = 0.2f;  // Down and R take this much
constexpr float kFastestReverse = -2;
constexpr float kRollingFriction = 0.03f;  // no pedal held

// ---- Steering (hundredths of a degree of heading change per frame) ----
constexpr double kSteerStep = 50.0;  // per frame Left or Right is held
constexpr float kMostSteering = 200;
constexpr double kSteeringCentring = 3.0;    // a third goes back each frame without Left or Right
constexpr double kSteeringPerSpeed = 100.0;  // the sharpest turn at a speed: speed times this
constexpr double kSteeringPerDegree = 100.0;

// ---- Tyre stacks ----
constexpr double kStackBrake = 3.0;    // a stack touched takes a third of the speed
constexpr float kCreepSpeed = 0.05f;   // held Up still creeps through
constexpr float kHeldStill = -0.005f;  // held Down holds the car just behind rest

// ---- Camera and contact ----
constexpr double kCameraEasing = 5.0;  // the camera goes a fifth of the way each frame
constexpr int kCarBoxSize = 16;        // the car's box, round its centre
// The box's corner lies this far back from the car's centre, then this far in; kept as
// two steps, since rounding makes (x - 15) + 7 differ from x - 8 in the last bit.
constexpr double kCarHalfPicture = 15.0;
constexpr double kCarBoxInset = 7.0;

}  // namespace game::physics
