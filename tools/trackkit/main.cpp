// kurvenjagd-track: makes a track folder from a picture, checks maps folders and lists
// best times. See --help.
#include <iostream>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "trackkit/cli.h"

int main(int argc, char** argv) {
  platform::use_utf8_console();
  return trackkit::run_command(platform::utf8_arguments(argc, argv), std::cout, std::cerr);
}
