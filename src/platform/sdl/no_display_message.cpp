#include "platform/sdl/no_display_message.h"

namespace platform {

// Joins the non-empty variables with a comma, so an empty value counts as unset. With none set,
// the message says there is no display; otherwise it says one is set but could not be opened.
std::string no_display_message(const char* display, const char* wayland_display) {
  std::string set;
  if (display && *display) set = std::string("DISPLAY=") + display;
  if (wayland_display && *wayland_display)
    set += (set.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland_display;
  if (set.empty())
    return "Kein Bildschirm gefunden, auf dem das Spiel laufen kann (no display: neither DISPLAY nor "
           "WAYLAND_DISPLAY is set)";
  return "Der Bildschirm lässt sich nicht öffnen; fehlen Bibliotheken wie libX11 und libXext? kurvenjagd.sh nennt "
         "den Befehl, der sie installiert (no display: " +
         set + " is set, but SDL could open neither X11 nor Wayland)";
}

}  // namespace platform
