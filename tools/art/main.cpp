// kurvenjagd-art OUTDIR: draws the game's own pictures into OUTDIR.
// kurvenjagd-art --icons OUTDIR: draws the program's icon as kurvenjagd-N.png for the
// sizes desktops ask for, and kurvenjagd.ico for the Windows programs.
// The same program always writes the same bytes, so the pictures can be rebuilt at will.
// kurvenjagd-art --help: the usage.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "common/arguments.h"
#include "drawings.h"
#include "ico_file.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace {

void draw_pictures(const std::string& dir) {
  pictures::write_png(dir + "/car.png", art::draw_car());
  pictures::write_jpeg(dir + "/bg.jpg", art::draw_background(), 92);
  pictures::write_png(dir + "/arrowr.png", art::draw_arrow(true));
  pictures::write_png(dir + "/arrowl.png", art::draw_arrow(false));
}

std::string bytes_of(const std::string& path) { return platform::read_file(path, std::uintmax_t(1) << 20); }

void draw_icons(const std::string& dir) {
  std::vector<art::IconPicture> in_ico;
  for (const int size : {16, 32, 48, 128, 256}) {
    const std::string path = dir + "/kurvenjagd-" + std::to_string(size) + ".png";
    pictures::write_png(path, art::draw_icon(size));
    if (size != 128) in_ico.push_back({size, bytes_of(path)});
  }
  platform::replace_file(dir + "/kurvenjagd.ico", art::ico_file(in_ico));
}

constexpr const char* kUsage = "usage: kurvenjagd-art OUTDIR\n       kurvenjagd-art --icons OUTDIR\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  bool icons = false;
  std::string dir;
  try {
    const arguments::Arguments given(args, {{"--icons", arguments::Option::Kind::Flag}});
    // An option it does not know is no folder to draw into.
    if (given.words().size() != 1 || given.words().front().starts_with('-'))
      throw arguments::UsageError("give one folder to draw into");
    icons = given.has("--icons");
    dir = given.words().front();
  } catch (const arguments::UsageError& error) {
    std::cerr << arguments::usage_problem("kurvenjagd-art", error) << "\n" << kUsage;
    return 2;
  }
  try {
    if (icons)
      draw_icons(dir);
    else
      draw_pictures(dir);
  } catch (const std::exception& e) {
    std::cerr << "kurvenjagd-art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
