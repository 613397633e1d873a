#include "ico_file.h"

#include <cstdint>

namespace art {

namespace {

void put16(std::string& out, unsigned value) {
  out += char(value & 0xFF);
  out += char((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

std::string ico_file(const std::vector<IconPicture>& pictures) {
  std::string out;
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon, not a cursor
  put16(out, unsigned(pictures.size()));
  std::uint32_t offset = std::uint32_t(6 + 16 * pictures.size());
  for (const IconPicture& picture : pictures) {
    out += char(picture.size & 0xFF);  // 256 is written as 0
    out += char(picture.size & 0xFF);
    out += char(0);  // no palette
    out += char(0);  // reserved
    put16(out, 1);   // colour planes
    put16(out, 32);  // bits per pixel
    put32(out, std::uint32_t(picture.png.size()));
    put32(out, offset);
    offset += std::uint32_t(picture.png.size());
  }
  for (const IconPicture& picture : pictures) out += picture.png;
  return out;
}

}  // namespace art
