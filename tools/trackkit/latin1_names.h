#pragma once
// Display names between the command line (UTF-8) and maps.txt, where the game reads one
// byte per character (ISO 8859-1).
#include <string>
#include <string_view>

namespace trackkit {

// The character of UTF-8 text that starts at byte `at`, and how many bytes it takes. A
// stray or overlong first byte, a missing or broken continuation byte, or text ending
// early leave it not well formed; `length` still says how far to go on.
struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 1;
  bool well_formed = true;
};
Utf8Char utf8_char_at(std::string_view utf8, std::size_t at);

// Throws std::invalid_argument, saying which character does not fit, for text that is not
// UTF-8, holds a character above U+00FF or a control character, or is empty.
std::string latin1_from_utf8(std::string_view utf8);

std::string utf8_from_latin1(std::string_view latin1);

}  // namespace trackkit
