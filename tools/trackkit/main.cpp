// kurvenjagd-track: makes a track folder from a picture, checks maps folders, lists best
// times and finds a track's par. See --help.
#include <iostream>
#include <string>
#include <vector>

#include "par/par_command.h"
#include "platform/command_line.h"
#include "trackkit/cli.h"

int main(int argc, char** argv) {
  platform::use_utf8_console();
  const std::vector<std::string> args = platform::utf8_arguments(argc, argv);
  // par sits over the replay runner, which itself uses this kit, so it joins the table here.
  std::vector<trackkit::Command> commands = trackkit::kit_commands();
  commands.push_back(par::kParCommand);
  return trackkit::run_command(args, std::cout, std::cerr, commands);
}
