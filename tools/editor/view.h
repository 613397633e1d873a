#pragma once
// Which part of the picture the editor's window shows: a scale (screen pixels per picture
// pixel) and the picture point at the screen's top-left corner.
namespace editor {

struct Point {
  double x = 0, y = 0;
};

class View {
 public:
  static constexpr double kSmallest = 0.05, kLargest = 8.0;

  double scale() const { return scale_; }
  Point to_screen(Point picture) const { return {(picture.x - left_) * scale_, (picture.y - top_) * scale_}; }
  Point to_picture(Point screen) const { return {left_ + screen.x / scale_, top_ + screen.y / scale_}; }

  // Wheel clicks: each one zooms by a fixed step, keeping the picture point under
  // `screen` where it is.
  void zoom(int clicks, Point screen);
  void pan(double screen_dx, double screen_dy);  // the picture follows the pointer
  // The whole picture (and a margin of filler) in the area of `width` × `height` screen
  // pixels, centred.
  void fit(int picture_width, int picture_height, int width, int height);

 private:
  double scale_ = 1, left_ = 0, top_ = 0;
};

}  // namespace editor
