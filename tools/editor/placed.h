#pragma once
// What the track maker has placed on the picture so far, in picture pixels: the start,
// up to three checkpoint squares in driving order, and the tyre stacks. Each function
// returns a new Placed, so every change can go into the undo history whole. Positions
// stay within trackkit::kFarthest, as a description holds them: moved() keeps them there.
#include <optional>
#include <vector>

#include "track_folder/track_folder.h"

namespace editor {

using game::Corner;

struct Start {
  float x = 0, y = 0;  // the car's centre; whole pixels when placed here, as read when opened
  float heading = 0;   // degrees: 0 drives down, 90 left, 180 up, 270 right
  bool operator==(const Start&) const = default;
};

struct Placed {
  std::optional<Start> start;
  std::vector<Corner> squares;   // at most three
  std::vector<Corner> barriers;  // top-left corners
  bool operator==(const Placed&) const = default;
};

// One placed thing: the start, square `index` or barrier `index`.
struct Selection {
  enum class Kind { Start, Square, Barrier } kind;
  std::size_t index = 0;
  bool operator==(const Selection&) const = default;
};

// The box each placed thing covers, for picking and for drawing.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool contains(int px, int py) const { return px >= x && px < 1LL * x + width && py >= y && py < 1LL * y + height; }
};

// The car's box round the start: what the start is picked by.
constexpr int kStartGrip = 16;

Box box_of(const Placed& placed, Selection selection, int barrier_width, int barrier_height);

// The thing under picture point (x, y): barriers first, since they lie over the squares,
// the newest on top; then the start, then the squares.
std::optional<Selection> pick(const Placed& placed, int x, int y, int barrier_width, int barrier_height);

Placed moved(Placed placed, Selection selection, int dx, int dy);
Placed removed(Placed placed, Selection selection);

// The heading that drives from the start towards (x, y), in whole degrees.
int heading_towards(const Start& start, int x, int y);

}  // namespace editor
