#pragma once
// The mouse, for the tool windows (the game itself is played with keys and hides the
// pointer): where the pointer is in window pixels, the buttons held, presses since the
// last query of a button and wheel clicks since the last query. Fed by the window's
// events or by a key script's mouse steps.
#include <algorithm>
#include <array>
#include <climits>

namespace platform {

namespace button {
constexpr int kLeft = 1;
constexpr int kMiddle = 2;
constexpr int kRight = 3;
}  // namespace button

class Mouse {
 public:
  void move(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void press(int button);
  void release(int button);
  // Summed, held at int's ends: a script may turn the wheel by any int, any number of times.
  void scroll(int clicks) { wheel_ = int(std::clamp<long long>(1LL * wheel_ + clicks, -INT_MAX, INT_MAX)); }
  void flush();  // no button held, no presses, no wheel clicks

  int x() const { return x_; }
  int y() const { return y_; }
  bool down(int button) const { return valid(button) && down_[button]; }
  int take_presses(int button);
  int take_wheel();

 private:
  static bool valid(int button) { return button >= button::kLeft && button <= button::kRight; }
  int x_ = 0, y_ = 0;
  std::array<bool, 4> down_{};
  std::array<int, 4> presses_{};
  int wheel_ = 0;
};

}  // namespace platform
