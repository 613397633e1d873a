#pragma once
// The grass around the circuit: a 200 × 200 tile that repeats without seams. It lies
// under the whole circuit picture and is the game's filler beyond it, so the picture's
// edge cannot be seen.
#include <cstdint>

#include "pictures/pictures.h"

namespace trackgen {

pictures::Pixels grass_tile(std::uint64_t seed);

}  // namespace trackgen
