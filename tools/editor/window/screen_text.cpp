#include "editor/window/screen_text.h"

namespace editor {

std::u16string screen_text(std::string_view utf8) {
  std::u16string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      text += char16_t(byte);
      ++i;
      continue;
    }
    const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? 0xFFFD : char32_t(byte & (0x7F >> length));
    for (int k = 1; k < length; ++k) {
      const auto next = i + std::size_t(k) < utf8.size() ? static_cast<unsigned char>(utf8[i + std::size_t(k)]) : 0;
      if ((next & 0xC0) != 0x80) {
        code = 0xFFFD;
        break;
      }
      code = (code << 6) | (next & 0x3F);
    }
    text += code >= 0xA0 && code <= 0xFF ? char16_t(code) : u'?';
    i += std::size_t(length);
  }
  return text;
}

}  // namespace editor
