#pragma once
// `kurvenjagd-track par`: the fastest lap the game allows on a track, proven by replaying
// it, beside the physical limit of the track's shortest route.
#include <iosfwd>
#include <string>
#include <vector>

#include "trackkit/cli.h"

namespace par {

// The arguments from "par" on; returns the exit status: 0 found and proven, 1 no lap or
// unusable files (said on `err`), 2 bad arguments.
int run_par(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// par's row of the kit's command table.
extern const trackkit::Command kParCommand;

}  // namespace par
