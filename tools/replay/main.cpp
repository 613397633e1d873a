// kurvenjagd-replay: the whole game headless, driven by a key script. See --help.
#include <iostream>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "replay/replay.h"

int main(int argc, char** argv) {
  platform::use_utf8_console();
  return replay::main_with_args(platform::utf8_arguments(argc, argv), std::cout, std::cerr);
}
