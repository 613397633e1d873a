#pragma once
// `build`: a track folder from a picture of the whole circuit and its description.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "trackkit/description.h"

namespace trackkit {

// The size of the default tyre stack, the same as on the bundled tracks.
constexpr int kDefaultBarrierSize = 28;

using Colour = std::array<std::uint8_t, 3>;

// The picture's outermost ring of pixels, averaged: the ground it shows at its edge
// carries on past it, as the default filler.
Colour edge_colour(const pictures::Pixels& picture);

// Everything the description places, against the picture and the barrier picture:
// throws platform::FileError (file and line) for what the game could not race, and
// returns the warnings for what it races oddly.
std::vector<std::string> check_places(const std::string& description_path, const Description& description,
                                      const pictures::Pixels& picture, const pictures::Pixels& barrier);

// Writes the complete folder `out_dir` (tiles, filler, barrier picture, preview and
// data.txt with no best time) through the same writer as the bundled tracks. A folder
// that holds files already is refused, or with `replace` cleared of its track files
// first. Throws platform::FileError, naming the file and line, for an unreadable or too
// large picture or description, a start, checkpoint square or barrier off the picture,
// squares the car could touch together, a non-empty folder and failed writes. Returns
// warnings ("file:line: what") for what the game races oddly: a start outside square 1.
std::vector<std::string> build_track(const std::string& picture, const std::string& description,
                                     const std::string& out_dir, bool replace = false);

}  // namespace trackkit
