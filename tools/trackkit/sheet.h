#pragma once
// Plain pixel drawing for the track pictures: shapes with soft edges and text in the
// built-in font, laid over an opaque picture.
#include <array>
#include <cstdint>
#include <string_view>

#include "pictures/pictures.h"

namespace trackkit {

using Rgb = std::array<std::uint8_t, 3>;

class Sheet {
 public:
  explicit Sheet(pictures::Pixels pixels) : pixels_(std::move(pixels)) {}
  const pictures::Pixels& pixels() const { return pixels_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }

  // Lays `colour` over pixel (x, y) by `cover` (0 ... 1); pixels outside are ignored.
  void blend(int x, int y, const Rgb& colour, double cover);

  // Coordinates are in sheet pixels; a pixel's centre is at +0.5.
  void fill_rect(double left, double top, double right, double bottom, const Rgb& colour, double opacity = 1);
  void outline_rect(double left, double top, double right, double bottom, double thickness, const Rgb& colour);
  // A straight band with round ends.
  void segment(double x0, double y0, double x1, double y1, double thickness, const Rgb& colour);
  void disc(double x, double y, double radius, const Rgb& colour) { segment(x, y, x, y, 2 * radius, colour); }
  void triangle(const std::array<std::array<double, 2>, 3>& corners, const Rgb& colour);

  // One line of text (ISO 8859-1) with its top-left at (x, y); returns its width.
  int text(double x, double y, std::string_view latin1, int pixel_height, const Rgb& colour);
  static int text_width(std::string_view latin1, int pixel_height);
  static int line_height(int pixel_height);

 private:
  pictures::Pixels pixels_;
};

}  // namespace trackkit
