#pragma once
// A display name against the room the menu gives it: the name is drawn in the panel
// from kTrackNameX, and a longer one runs out of the panel over the menu background.
#include <string>

#include "game/shell/menu.h"

namespace trackkit {

constexpr int kMenuNameRoom = game::kMenuPanelRight - game::kTrackNameX;

// The width in pixels of `latin1_name` drawn as the menu draws it, with the font the
// game beside `maps_dir` loads (its data/ folder, or the built-in font without one).
int menu_name_width(const std::string& maps_dir, const std::string& latin1_name);

// The --name given for a track listed in `maps_dir`, as ISO 8859-1. Throws
// arguments::UsageError when it holds a character past ISO 8859-1 or is too wide for the menu.
std::string menu_name_argument(const std::string& maps_dir, const std::string& utf8_name);

}  // namespace trackkit
