#pragma once
// kurvenjagd-track's command line, without the program name. Each command is one row of a
// table, from which the usage and --help are made, so they cannot miss a command.
#include <iosfwd>
#include <string>
#include <vector>

namespace trackkit {

struct Command {
  const char* name;
  const char* usage;  // after "kurvenjagd-track "
  const char* help;   // its paragraph of --help, the name first
  // The arguments from the command's name on; returns the exit status.
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// The kit's own commands; the program adds par, which sits over the replay runner.
const std::vector<Command>& kit_commands();

// "usage: kurvenjagd-track ..." with a line for each command.
std::string usage_text(const std::vector<Command>& commands);

// Returns the exit status: 0 done (check: every track can be raced), 1 a file problem
// (check: a track cannot be raced), 2 bad usage.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::vector<Command>& commands = kit_commands());

}  // namespace trackkit
