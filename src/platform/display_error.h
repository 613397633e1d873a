#pragma once
// The machine cannot show or draw the game: no display, no window, no drawing surface.
// Unlike a FileError there is nothing the player can fix in the game's folder.
#include <stdexcept>

namespace platform {

class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
