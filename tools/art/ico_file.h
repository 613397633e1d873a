#pragma once
// A Windows icon file (.ico) holding PNG pictures, one per size, as Windows reads them
// since Vista.
#include <string>
#include <vector>

namespace art {

struct IconPicture {
  int size;         // 1 ... 256 pixels a side
  std::string png;  // the PNG file's bytes
};

std::string ico_file(const std::vector<IconPicture>& pictures);

}  // namespace art
