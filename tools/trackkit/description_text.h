#pragma once
// The text of a description, as read_description reads it back: the start, the three
// squares in driving order, every barrier, then the filler and the barrier picture. A
// program that places things (the editor) writes it, so the kit builds its tracks.
#include <string>

#include "trackkit/description.h"

namespace trackkit {

// File paths are written relative to `folder`, the folder the description goes in; they
// must lie in it or below it, as read_description demands. Line ends are "\n" on every
// system, so the same track gives the same bytes everywhere.
std::string description_text(const Description& description, const std::string& folder);

}  // namespace trackkit
