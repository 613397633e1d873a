#pragma once
// What the game tells a player when SDL found no display to show it on: in German first,
// then the detail that helps whoever looks further. A set DISPLAY or WAYLAND_DISPLAY
// means a display was there but could not be opened, most often because its libraries
// (libX11, libXext or Wayland's) are missing.
#include <string>

namespace platform {

// Either variable may be null (not set).
std::string no_display_message(const char* display, const char* wayland_display);

}  // namespace platform
