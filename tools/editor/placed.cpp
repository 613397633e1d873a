/*
 * box_of gives each placed thing its box, pick hit-tests those boxes in order, and moved and
 * removed edit a copy taken by value, so the caller's Placed stays as it was for the history.
 */
#include "editor/placed.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/state/track_format.h"
#include "trackkit/description.h"

namespace editor {

Box box_of(const Placed& placed, Selection selection, int barrier_width, int barrier_height) {
  switch (selection.kind) {
    case Selection::Kind::Start:
      // The grip box is centred on the floored car centre: a start at (100.7, 50.2) gives a 16 by
      // 16 box at (92, 42).
      return {int(std::floor(placed.start->x)) - kStartGrip / 2, int(std::floor(placed.start->y)) - kStartGrip / 2,
              kStartGrip, kStartGrip};
    case Selection::Kind::Square: {
      const Corner& square = placed.squares[selection.index];
      return {square.x, square.y, game::kSquareSize, game::kSquareSize};
    }
    case Selection::Kind::Barrier:
      break;
  }
  // Barriers fall through the switch to here; squares use the game's fixed square size, barriers
  // the size passed in.
  const Corner& barrier = placed.barriers[selection.index];
  return {barrier.x, barrier.y, barrier_width, barrier_height};
}

std::optional<Selection> pick(const Placed& placed, int x, int y, int barrier_width, int barrier_height) {
  const auto hit = [&](Selection selection) {
    return box_of(placed, selection, barrier_width, barrier_height).contains(x, y);
  };
  // n-- > 0 counts down without unsigned wrap-around and stops after index 0; an empty list skips
  // the loop.
  for (std::size_t n = placed.barriers.size(); n-- > 0;)
    if (hit({Selection::Kind::Barrier, n})) return Selection{Selection::Kind::Barrier, n};
  if (placed.start && hit({Selection::Kind::Start, 0})) return Selection{Selection::Kind::Start, 0};
  for (std::size_t k = placed.squares.size(); k-- > 0;)
    if (hit({Selection::Kind::Square, k})) return Selection{Selection::Kind::Square, k};
  return std::nullopt;
}

namespace {

// Moved no further than a description may hold, so what is saved opens again.
template <typename Position>
void shift(Position& position, int by) {
  // Going through double lets int corners and float starts share this, and the sum cannot overflow
  // int: a corner at kFarthest moved by +5 stays at kFarthest.
  position = Position(std::clamp(double(position) + by, double(-trackkit::kFarthest), double(trackkit::kFarthest)));
}

}  // namespace

Placed moved(Placed placed, Selection selection, int dx, int dy) {
  switch (selection.kind) {
    case Selection::Kind::Start:
      shift(placed.start->x, dx);
      shift(placed.start->y, dy);
      break;
    case Selection::Kind::Square:
      shift(placed.squares[selection.index].x, dx);
      shift(placed.squares[selection.index].y, dy);
      break;
    case Selection::Kind::Barrier:
      shift(placed.barriers[selection.index].x, dx);
      shift(placed.barriers[selection.index].y, dy);
      break;
  }
  return placed;
}

Placed removed(Placed placed, Selection selection) {
  switch (selection.kind) {
    case Selection::Kind::Start:
      placed.start.reset();
      break;
    case Selection::Kind::Square:
      placed.squares.erase(placed.squares.begin() + std::ptrdiff_t(selection.index));
      break;
    case Selection::Kind::Barrier:
      placed.barriers.erase(placed.barriers.begin() + std::ptrdiff_t(selection.index));
      break;
  }
  return placed;
}

int heading_towards(const Start& start, int x, int y) {
  // Heading 0 drives down (+y) and 90 left (-x): the angle from +y turning towards -x.
  const double degrees = std::atan2(double(start.x) - x, y - double(start.y)) * 180.0 / std::numbers::pi;
  const int whole = int(std::lround(degrees));
  // Brings the rounded angle from -180...180 into 0...359: -90 becomes 270, and -180 becomes 180.
  return ((whole % 360) + 360) % 360;
}

}  // namespace editor
