/*
 * Converts display names between UTF-8 and ISO 8859-1. utf8_char_at decodes one character and says
 * how many bytes it took. latin1_from_utf8 walks the text with it and refuses anything that is not
 * a printable Latin-1 character. utf8_from_latin1 encodes each byte back as one or two UTF-8
 * bytes.
 */
#include "trackkit/latin1_names.h"

#include <cstdio>
#include <stdexcept>

namespace trackkit {
namespace {

std::string code_point_name(unsigned code) {
  char text[16];
  // At least four hex digits: 0x7 gives "U+0007" and 0x20AC gives "U+20AC".
  std::snprintf(text, sizeof text, "U+%04X", code);
  return text;
}

}  // namespace

Utf8Char utf8_char_at(std::string_view utf8, std::size_t at) {
  const auto byte = static_cast<unsigned char>(utf8[at]);
  if (byte < 0x80) return {byte, 1, true};
  // The lead byte sets the length. A stray continuation byte (0x80–0xBF) counts as one byte and is
  // marked not well formed below. The mask 0x7F >> length keeps the lead byte's payload bits: five
  // for two bytes, four for three, three for four.
  const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
  // 0xC0 and 0xC1 could only start a character below U+0080, which takes one byte.
  Utf8Char read{char32_t(byte & (0x7F >> length)), length, length > 1 && byte >= 0xC2};
  // Each continuation byte must be 10xxxxxx and adds six bits, so "é" (C3 A9) gives 0x03, then
  // (0x03 << 6) | 0x29 = 0xE9. A byte past the end reads as 0 and fails the check.
  for (std::size_t k = 1; read.well_formed && k < length; ++k) {
    const auto next = at + k < utf8.size() ? static_cast<unsigned char>(utf8[at + k]) : 0;
    read.well_formed = (next & 0xC0) == 0x80;
    read.code = (read.code << 6) | (next & 0x3F);
  }
  return read;
}

std::string latin1_from_utf8(std::string_view utf8) {
  if (utf8.empty()) throw std::invalid_argument("the name is empty");
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char read = utf8_char_at(utf8, i);
    if (!read.well_formed) throw std::invalid_argument("the name is not UTF-8 text");
    const auto code = unsigned(read.code);
    // The error quotes the offending character's own bytes and its code point.
    if (code > 0xFF)
      throw std::invalid_argument("the name holds \"" + std::string(utf8.substr(i, read.length)) + "\" (" +
                                  code_point_name(code) +
                                  "); the game shows only the characters of ISO 8859-1 (Latin-1)");
    // The C0 controls, DEL and the C1 range 0x80–0x9F are refused.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0))
      throw std::invalid_argument("the name holds the control character " + code_point_name(code));
    // Below 0x100 a Latin-1 byte equals the code point.
    latin1 += static_cast<char>(code);
    i += read.length;
  }
  return latin1;
}

std::string utf8_from_latin1(std::string_view latin1) {
  std::string utf8;
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // The inverse of the decode: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

}  // namespace trackkit
