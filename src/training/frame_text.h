#pragma once
// A line of text built in room of its own, so a race frame writes times without allocating.
#include <array>
#include <cstddef>
#include <string_view>

namespace training {

class FrameText {
 public:
  FrameText& add(std::u16string_view text);
  // A lap or sector time as the HUD shows the same time: seconds, three decimals, cut.
  FrameText& add_time(int ms);
  // Against a reference: "-0.123" ahead, "+0.456" behind, "0.000" level.
  FrameText& add_difference(int ms);
  std::u16string_view view() const { return {chars_.data(), size_}; }

 private:
  FrameText& add_number(int value, int at_least_digits);
  std::array<char16_t, 80> chars_{};
  std::size_t size_ = 0;
};

// The milliseconds the HUD shows for a time of `ms`: it cuts the time's float after three decimals.
int shown_ms(int ms);

}  // namespace training
