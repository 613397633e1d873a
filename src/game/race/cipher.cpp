#include "game/race/cipher.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "game/state/text_rules.h"
#include "game/state/track_format.h"

namespace game {

std::u16string code(std::u16string_view txt, std::u16string_view passwort) {
  int zahl = 0;
  const int lp = int(passwort.size());
  const int lt = int(txt.size());
  std::u16string txt2;
  txt2.reserve(txt.size());
  for (int oft = 1; oft <= lt; ++oft) {
    zahl = (zahl + 1) % lp;
    const int key = int(passwort[std::size_t(zahl)]) * oft;
    const char16_t zeichen = txt[std::size_t(oft - 1)];
    txt2 += char16_t((zeichen ^ key) & 0xFFFF);
  }
  return txt2;
}

namespace {

// A line reading as 1e39 gives infinity, which the HUD would show and no save could keep.
float finite_or_none(float time) { return std::isfinite(time) ? time : 0.0f; }

}  // namespace

float read_best_time(std::u16string_view line) {
  return finite_or_none(text_to_float(code(line, game::kBestTimePassword)));
}

namespace {

// A stored byte 0 or 10 would end the line early and a 13 would be dropped.
bool survives_line_reading(std::u16string_view enciphered) {
  for (char16_t unit : enciphered) {
    const int byte = unit & 0xFF;
    if (byte == 0 || byte == 10 || byte == 13) return false;
  }
  return true;
}

std::u16string printed(const char* pattern, float time) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, double(time));
  return latin1(text);
}

}  // namespace

std::u16string best_time_line(float time) {
  const std::u16string plain = float_to_text(time);
  // Other texts of the same float: leading zeros shift every unit to another key (a '0'
  // at position 5 always meets the key byte 0x30), and more digits change the units.
  std::array<std::u16string, 5> texts{plain, printed("%.10g", time), printed("%.12g", time), printed("%.14g", time),
                                      printed("%.17g", time)};
  for (const std::u16string& text : texts)
    for (const char16_t* prefix : {u"", u"0", u"00", u"000", u"0000"}) {
      const std::u16string candidate = prefix + text;
      const std::u16string line = code(candidate, game::kBestTimePassword);
      if (survives_line_reading(line) && read_best_time(latin1(low_bytes(line))) == time) return line;
    }
  return u"";  // nothing reads back as this time (none does for a non-finite one): no best time
}

}  // namespace game
