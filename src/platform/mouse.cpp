/*
 * Keeps mouse buttons, presses and wheel clicks; unlike Keyboard::press, every press counts, even
 * without a release between.
 */
#include "platform/mouse.h"

namespace platform {

void Mouse::press(int button) {
  if (!valid(button)) return;
  down_[button] = true;
  ++presses_[button];
}

void Mouse::release(int button) {
  if (valid(button)) down_[button] = false;
}

void Mouse::flush() {
  down_.fill(false);
  presses_.fill(0);
  wheel_ = 0;
}

int Mouse::take_presses(int button) {
  if (!valid(button)) return 0;
  const int presses = presses_[button];
  presses_[button] = 0;
  return presses;
}

// The clicks summed since the last query, then zero.
int Mouse::take_wheel() {
  const int clicks = wheel_;
  wheel_ = 0;
  return clicks;
}

}  // namespace platform
