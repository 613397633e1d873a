// kurvenjagd-art OUTDIR: draws the game's own pictures into OUTDIR.
// kurvenjagd-art --icons OUTDIR: draws the program's icon as kurvenjagd-N.png for the
// sizes desktops ask for, and kurvenjagd.ico for the Windows programs.
// The same program always writes the same bytes, so the pictures can be rebuilt at will.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "drawings.h"
#include "ico_file.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"

namespace {

void draw_pictures(const std::string& dir) {
  pictures::write_png(dir + "/car.png", art::draw_car());
  pictures::write_jpeg(dir + "/bg.jpg", art::draw_background(), 92);
  pictures::write_png(dir + "/arrowr.png", art::draw_arrow(true));
  pictures::write_png(dir + "/arrowl.png", art::draw_arrow(false));
}

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in) throw platform::FileError(path, "cannot be read back");
  return bytes;
}

void draw_icons(const std::string& dir) {
  std::vector<art::IconPicture> in_ico;
  for (const int size : {16, 32, 48, 128, 256}) {
    const std::string path = dir + "/kurvenjagd-" + std::to_string(size) + ".png";
    pictures::write_png(path, art::draw_icon(size));
    if (size != 128) in_ico.push_back({size, bytes_of(path)});
  }
  const std::string ico = dir + "/kurvenjagd.ico";
  std::ofstream out(ico, std::ios::binary);
  out << art::ico_file(in_ico);
  out.close();
  if (!out) throw platform::FileError(ico, "cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
  if (argc != 2 && !icons) {
    std::cerr << "usage: kurvenjagd-art OUTDIR\n       kurvenjagd-art --icons OUTDIR\n";
    return 2;
  }
  try {
    if (icons)
      draw_icons(argv[2]);
    else
      draw_pictures(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "kurvenjagd-art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
