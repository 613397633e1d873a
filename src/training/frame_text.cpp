/*
 * Builds a short UTF-16 line in a fixed buffer of 80 units, for race-frame text. add drops what no
 * longer fits, and the number helpers feed it one digit at a time.
 */
#include "training/frame_text.h"

#include <cmath>

namespace training {

FrameText& FrameText::add(std::u16string_view text) {
  for (const char16_t unit : text)
    if (size_ < chars_.size()) chars_[size_++] = unit;
  return *this;
}

FrameText& FrameText::add_number(int value, int at_least_digits) {
  std::array<char16_t, 12> digits{};
  int count = 0;
  do {
    // Digits are collected least significant first: 7 with three digits collects 7, 0, 0 and
    // writes 007.
    digits[std::size_t(count++)] = char16_t(u'0' + value % 10);
    value /= 10;
  } while (value > 0 || count < at_least_digits);
  while (count > 0) add(std::u16string_view(&digits[std::size_t(--count)], 1));
  return *this;
}

FrameText& FrameText::add_time(int ms) {
  const int shown = shown_ms(ms);
  return add_number(shown / 1000, 1).add(u".").add_number(shown % 1000, 3);
}

FrameText& FrameText::add_difference(int ms) {
  if (ms != 0) add(ms < 0 ? u"-" : u"+");
  // The sign is written once, so the digits use the magnitude; zero prints 0.000 without a sign.
  const int size = ms < 0 ? -ms : ms;
  return add_number(size / 1000, 1).add(u".").add_number(size % 1000, 3);
}

int shown_ms(int ms) {
  // Going through float before the floor makes the cut the HUD's, which can lose a millisecond
  // where the float lies just below the exact value.
  const float seconds = float(double(ms) / 1000.0);
  return int(std::floor(double(seconds) * 1000.0));
}

}  // namespace training
