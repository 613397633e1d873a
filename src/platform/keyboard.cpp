/*
 * Updates Keyboard state from key events and a script's key steps, counting hits for take_hits and
 * lowest_hit.
 */
#include "platform/keyboard.h"

#include "platform/key_script.h"

namespace platform {

void Keyboard::press(int code) {
  if (!valid(code) || physically_down_[code]) return;  // auto-repeat, or held through a flush
  physically_down_[code] = true;
  down_[code] = true;
  ++hits_[code];
}

void Keyboard::release(int code) {
  if (!valid(code)) return;
  physically_down_[code] = false;
  down_[code] = false;
}

bool Keyboard::take_step(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Down:
      press(step.key);
      return true;
    case ScriptStep::Kind::Up:
      release(step.key);
      return true;
    case ScriptStep::Kind::Tap:
      // Releasing first lets a tap count a hit even while the key is held; it always ends
      // released.
      release(step.key);
      press(step.key);
      release(step.key);
      return true;
    default:
      return false;
  }
}

void Keyboard::flush() {
  down_.fill(false);
  hits_.fill(0);
}

int Keyboard::take_hits(int code) {
  if (!valid(code)) return 0;
  int hits = hits_[code];
  hits_[code] = 0;
  return hits;
}

int Keyboard::lowest_hit() const {
  for (int code = 1; code < kCodes; ++code)
    if (hits_[code] > 0) return code;
  return 0;
}

}  // namespace platform
