/*
 * Relates screen and picture points by screen = (picture − top-left corner) × scale, and changes
 * the scale or the corner so that a chosen point stays in place.
 */
#include "editor/view.h"

#include <algorithm>
#include <cmath>

namespace editor {

void View::zoom(int clicks, Point screen) {
  const Point under = to_picture(screen);
  scale_ = std::clamp(scale_ * std::pow(1.25, clicks), kSmallest, kLargest);
  // Example: picture point (100,50) under screen (200,100) with a new scale of 2 gives left 0 and
  // top 0, so the point stays under the pointer.
  left_ = under.x - screen.x / scale_;
  top_ = under.y - screen.y / scale_;
}

void View::pan(double screen_dx, double screen_dy) {
  left_ -= screen_dx / scale_;
  top_ -= screen_dy / scale_;
}

void View::fit(int picture_width, int picture_height, int width, int height) {
  constexpr double kMargin = 40;  // screen pixels of filler round the picture
  scale_ = std::clamp(std::min((width - 2 * kMargin) / picture_width, (height - 2 * kMargin) / picture_height),
                      kSmallest, kLargest);
  left_ = picture_width / 2.0 - width / 2.0 / scale_;
  top_ = picture_height / 2.0 - height / 2.0 / scale_;
}

}  // namespace editor
