#pragma once
// kurvenjagd-track run in the test's process: its exit status and what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "trackkit/cli.h"

namespace test_support {

struct KitRun {
  int status;
  std::string out;
  std::string err;
};

inline KitRun kit(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = trackkit::run_command(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace test_support
