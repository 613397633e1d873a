#pragma once
// One frame of the editor: the picture in its filler, what is placed, the fence being
// drawn, the checks' findings where they are, and the status lines. It only draws.
#include <array>
#include <cstdint>
#include <string>

#include "editor/editing.h"
#include "editor/track_document.h"
#include "editor/view.h"
#include "editor/window/ideal_line.h"
#include "game/state/game.h"

namespace editor {

struct Looks {
  const game::Game& race;  // the game's fonts and car
  platform::ImagePtr picture;
  platform::ImagePtr stack;
  std::array<std::uint8_t, 3> filler;
};

struct Scene {
  const TrackDocument& document;
  const Editing& editing;
  const View& view;
  const std::string& message;  // the last thing done or refused; "" for none
  bool asking_to_close;
  const IdealLine* ideal_line;  // nullptr: none for what is placed now
};

// The rows the status lines take at the top and the bottom of the window.
constexpr int kTopBar = 22, kBottomBar = 64;

void draw_editor(platform::Platform& p, const Looks& looks, const Scene& scene);

}  // namespace editor
