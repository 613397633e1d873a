/*
 * Checks a Placed state against the picture, the stack limit and the road, returning one Finding
 * per problem. Each finding holds a box to mark, a German message and a flag. The picture,
 * closeness and count checks set that flag to true; the start-in-square and stack-on-road checks
 * set it to false. The order is fixed: start, then squares, then stacks, then those two last
 * checks. missing_text() separately names the first thing still to place.
 */
#include "editor/findings.h"

#include <algorithm>
#include <climits>

#include "game/state/track_format.h"
#include "trackkit/on_picture.h"

namespace editor {
namespace {

// A square is always kSquareSize by kSquareSize from its corner.
Box square_box(const Corner& square) { return {square.x, square.y, game::kSquareSize, game::kSquareSize}; }

// In 64 bits, held within int: boxes of any positions.
Box around(const Box& a, const Box& b) {
  // Far-apart boxes can overflow int in x + width, so the union is computed in long long and its
  // size capped at INT_MAX.
  const long long left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const long long right = std::max(1LL * a.x + a.width, 1LL * b.x + b.width);
  const long long bottom = std::max(1LL * a.y + a.height, 1LL * b.y + b.height);
  return {int(left), int(top), int(std::min(right - left, 1LL * INT_MAX)), int(std::min(bottom - top, 1LL * INT_MAX))};
}

}  // namespace

std::vector<Finding> findings(const Placed& placed, int picture_width, int picture_height, int barrier_width,
                              int barrier_height, const RoadMask& road) {
  std::vector<Finding> found;
  // With barrier sizes of 0, box_of() gives just the start's own box.
  if (placed.start && !trackkit::start_on_picture(placed.start->x, placed.start->y, picture_width, picture_height))
    found.push_back({box_of(placed, {Selection::Kind::Start, 0}, 0, 0), "Der Start liegt außerhalb des Bildes", true});
  for (std::size_t k = 0; k < placed.squares.size(); ++k) {
    const Corner& square = placed.squares[k];
    const std::string name = "Feld " + std::to_string(k + 1);
    if (!trackkit::square_on_picture(square.x, square.y, picture_width, picture_height))
      found.push_back({square_box(square), name + " reicht über das Bild hinaus", true});
    // Each pair is checked once, against earlier squares only, so it yields one finding named
    // after the later square.
    for (std::size_t before = 0; before < k; ++before) {
      const Corner& other = placed.squares[before];
      if (trackkit::car_touches_both(other.x, other.y, square.x, square.y))
        found.push_back(
            {around(square_box(other), square_box(square)),
             name + " liegt zu nah an Feld " + std::to_string(before + 1) + ": das Auto berührt beide zugleich", true});
    }
  }
  for (std::size_t n = 0; n < placed.barriers.size(); ++n) {
    const Corner& at = placed.barriers[n];
    if (!trackkit::box_on_picture(at.x, at.y, barrier_width, barrier_height, picture_width, picture_height))
      found.push_back(
          {{at.x, at.y, barrier_width, barrier_height}, "Ein Reifenstapel liegt außerhalb des Bildes", true});
  }
  // Only one finding covers too many stacks, marked at the last stack placed.
  if (placed.barriers.size() > std::size_t(game::kMostBarriers)) {
    const Corner& last = placed.barriers.back();
    found.push_back({{last.x, last.y, barrier_width, barrier_height},
                     std::to_string(placed.barriers.size()) + " Reifenstapel; höchstens " +
                         std::to_string(game::kMostBarriers) + " passen in eine Strecke",
                     true});
  }
  // Checked only once square 1 exists; only square 1 is compared with the start.
  if (placed.start && !placed.squares.empty() &&
      !trackkit::start_in_square(placed.start->x, placed.start->y, placed.squares[0].x, placed.squares[0].y))
    found.push_back({around(box_of(placed, {Selection::Kind::Start, 0}, 0, 0), square_box(placed.squares[0])),
                     "Der Start liegt nicht in Feld 1: die erste Runde zählt erst ab dort", false});
  // Each stack on the road gets its own finding, with its corner in the message.
  for (const Corner& at : placed.barriers)
    if (on_the_road(road, {at.x, at.y, barrier_width, barrier_height}))
      found.push_back({{at.x, at.y, barrier_width, barrier_height},
                       "Reifenstapel auf der Fahrbahn bei (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                           "): das Auto bleibt daran hängen",
                       false});
  return found;
}

// Reports the first thing missing: the start, then the next square in order. Two squares give
// "Feld 3 fehlt", and a complete track gives "".
std::string missing_text(const Placed& placed) {
  if (!placed.start) return "Der Start fehlt";
  if (placed.squares.size() < 3) return "Feld " + std::to_string(placed.squares.size() + 1) + " fehlt";
  return "";
}

}  // namespace editor
