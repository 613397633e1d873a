#pragma once
// `kurvenjagd-track par`: the fastest lap the game allows on a track, proven by replaying
// it, beside the physical limit of the track's shortest route.
#include <iosfwd>
#include <string>
#include <vector>

namespace par {

// The arguments from "par" on; returns the exit status: 0 found and proven, 1 no lap or
// unusable files (said on `err`), 2 bad arguments.
int run_par(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace par
