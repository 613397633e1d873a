/*
 * Turns the window's pointer calls into changes of the document's Placed state, routing press,
 * drag and release through the current tool's row in the tool table. Each gesture snapshots the
 * state at its press, and apply() groups all its changes into one undo step. A fence is kept as
 * pending points, outside the document, until finish_fence() lays its stacks in one step.
 * Selection is an index into the placed lists, so it is reset whenever the tool or the history
 * changes.
 */
#include "editor/editing.h"

#include <algorithm>
#include <cmath>

#include "editor/fence.h"
#include "game/state/track_format.h"

namespace editor {
namespace {

// Rounds half up: 2.5 gives 3, and -2.5 gives floor(-2.0) = -2.
int whole(double value) { return int(std::floor(value + 0.5)); }

// Further than this from the start, the pointer sets the heading.
constexpr double kHeadingReach = 6;

bool same_spot(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) <= Editing::kSameSpot; }

}  // namespace

// Opens on the first thing still missing. A start with three squares opens on Fence, a start alone
// on Square, and nothing placed keeps the default Start.
Editing::Editing(TrackDocument& document) : document_(document) {
  const Placed& placed = document.placed();
  if (placed.start && placed.squares.size() == 3)
    tool_ = Tool::Fence;
  else if (placed.start)
    tool_ = Tool::Square;
}

// Clearing pressed_ makes the drag and release of a gesture begun with the old tool do nothing.
void Editing::choose(Tool tool) {
  tool_ = tool;
  selected_.reset();
  drop_fence();
  pressed_ = false;
}

// A press that leaves the state as it was adds no undo step; stepped_ stays false until something
// really changes.
void Editing::apply(Placed next) {
  History& history = document_.history();
  if (stepped_) {
    history.amend(std::move(next));
  } else if (!(next == history.now())) {
    history.change(std::move(next));
    stepped_ = true;
  }
}

// Each axis is clamped to [-1000, size + 1000].
Point Editing::held(Point at) const {
  return {std::clamp(at.x, -kOffPicture, document_.picture_width() + kOffPicture),
          std::clamp(at.y, -kOffPicture, document_.picture_height() + kOffPicture)};
}

// More stacks than the limit gives 0 rather than a wrapped-around unsigned difference.
std::size_t Editing::room() const {
  const std::size_t placed = document_.placed().barriers.size(), most = game::kMostBarriers;
  return placed < most ? most - placed : 0;
}

// before_gesture_ and pressed_at_ let select() move things by the whole offset from the press.
void Editing::press(Point at) {
  at = held(at);
  pressed_ = true;
  stepped_ = false;
  pressed_at_ = at;
  before_gesture_ = document_.placed();
  (this->*tool_row(tool_).click)(Gesture::Press, at);
}

void Editing::drag(Point at) {
  if (!pressed_) return;
  (this->*tool_row(tool_).click)(Gesture::Drag, held(at));
}

// The final drag applies the release position before the tool sees Release. pressed_ is cleared
// first, so a tool switch inside the release finds no gesture running.
std::string Editing::release(Point at) {
  if (!pressed_) return "";
  at = held(at);
  drag(at);
  pressed_ = false;
  const std::string note = (this->*tool_row(tool_).click)(Gesture::Release, held(at));
  // A square or stack just placed stops following the pointer once the button is up.
  if (tool_ != Tool::Select) selected_.reset();
  return note;
}

void Editing::follow_pointer(Point at) {
  if (!selected_) return;
  const Placed& now = document_.placed();
  const Box box = box_of(now, *selected_, barrier_width(), barrier_height());
  // The offset between the rounded pointer and the box centre. For example, a box at x = 10 with
  // width 20 has its centre at 20, and a pointer at 25.4 rounds to 25, so it moves by 5.
  apply(moved(now, *selected_, whole(at.x) - (box.x + box.width / 2), whole(at.y) - (box.y + box.height / 2)));
}

std::string Editing::place_start(Gesture gesture, Point at) {
  Placed next = document_.placed();
  switch (gesture) {
    case Gesture::Press:
      // A new start faces 270 degrees; a moved one keeps its heading.
      next.start = Start{float(whole(at.x)), float(whole(at.y)), next.start ? next.start->heading : 270.0f};
      apply(std::move(next));
      break;
    case Gesture::Drag:
      // Within 6 pixels the heading stays, so the small wobble of a plain click does not turn it.
      if (next.start && std::hypot(at.x - next.start->x, at.y - next.start->y) > kHeadingReach) {
        next.start->heading = float(heading_towards(*next.start, whole(at.x), whole(at.y)));
        apply(std::move(next));
      }
      break;
    case Gesture::Release:  // the next thing to place comes next
      if (next.squares.size() < 3) choose(Tool::Square);
      break;
  }
  return "";
}

std::string Editing::start_hint() const { return "Klick: Start setzen, mit gedrückter Taste ziehen: Fahrtrichtung"; }

std::string Editing::place_square(Gesture gesture, Point at) {
  Placed next = document_.placed();
  switch (gesture) {
    case Gesture::Press:
      // Once three squares stand, further presses place nothing.
      if (next.squares.size() == 3) break;
      // The corner is the pointer minus half the square, which centres the square on the pointer.
      next.squares.push_back({whole(at.x) - game::kSquareSize / 2, whole(at.y) - game::kSquareSize / 2});
      // Selecting the new square lets the drags of this gesture carry it via follow_pointer().
      selected_ = Selection{Selection::Kind::Square, next.squares.size() - 1};
      apply(std::move(next));
      break;
    case Gesture::Drag:
      follow_pointer(at);
      break;
    case Gesture::Release:
      if (next.squares.size() == 3) choose(Tool::Fence);
      break;
  }
  return "";
}

std::string Editing::square_hint() const {
  const std::size_t placed = document_.placed().squares.size();
  if (placed == 3)
    return "Alle drei Felder stehen: " + std::string(1, tool_row(Tool::Select).key) + " wählt sie zum Verschieben aus";
  return "Klick: Feld " + std::to_string(placed + 1) + (placed == 0 ? " (Start/Ziel) setzen" : " setzen");
}

std::string Editing::place_stack(Gesture gesture, Point at) {
  if (gesture == Gesture::Press) {
    Placed next = document_.placed();
    next.barriers.push_back({whole(at.x) - barrier_width() / 2, whole(at.y) - barrier_height() / 2});
    selected_ = Selection{Selection::Kind::Barrier, next.barriers.size() - 1};
    apply(std::move(next));
  } else if (gesture == Gesture::Drag) {
    follow_pointer(at);
  }
  return "";
}

std::string Editing::stack_hint() const { return "Klick: einen Reifenstapel setzen"; }

std::string Editing::lay_fence(Gesture gesture, Point at) {
  switch (gesture) {
    case Gesture::Press:
      // A press on or right by the last point adds nothing and marks the fence to be laid on
      // release.
      fence_ends_ = !fence_points_.empty() && same_spot(at, fence_points_.back());
      if (!fence_ends_) fence_points_.push_back(at);
      fence_pointer_ = at;
      break;
    case Gesture::Drag:
      fence_pointer_ = at;
      break;
    case Gesture::Release: {
      if (fence_points_.empty()) break;
      // A line dragged with the button held lays a straight fence at once.
      const bool dragged = !same_spot(at, pressed_at_);
      if (dragged) fence_points_.push_back(at);
      if (dragged || fence_ends_) return finish_fence();
      break;
    }
  }
  return "";
}

std::string Editing::fence_hint() const {
  if (fence_points_.empty()) return "Klick: erster Zaunpunkt (oder eine Linie ziehen: ein gerader Zaun)";
  return "Klick: nächster Zaunpunkt, Enter oder Doppelklick: Zaun legen, Esc: Zaun verwerfen";
}

std::string Editing::select(Gesture gesture, Point at) {
  if (gesture == Gesture::Press) {
    selected_ = pick(document_.placed(), whole(at.x), whole(at.y), barrier_width(), barrier_height());
  } else if (gesture == Gesture::Drag && selected_) {
    // Moving from the snapshot by the total offset means per-drag rounding never accumulates.
    apply(moved(before_gesture_, *selected_, whole(at.x) - whole(pressed_at_.x), whole(at.y) - whole(pressed_at_.y)));
  }
  return "";
}

std::string Editing::select_hint() const {
  return selected_ ? "Ziehen: verschieben, Entf: löschen, Klick daneben: nichts auswählen"
                   : "Klick: Start, Feld oder Reifenstapel auswählen";
}

void Editing::hover(Point at) {
  if (!pressed_) fence_pointer_ = held(at);
}

std::string Editing::finish_fence() {
  if (fence_points_.empty()) return "";
  std::string note;
  // One more than there is room for is asked, so that a fence cut short can be told from one that
  // just fits.
  std::vector<Corner> laid = fence_through(fence_points_, room() + 1);
  if (laid.size() > room()) {
    laid.pop_back();
    note = "Zaun gekürzt auf " + std::to_string(laid.size()) + " Reifenstapel: höchstens " +
           std::to_string(game::kMostBarriers) + " passen in eine Strecke";
  }
  Placed next = document_.placed();
  next.barriers.insert(next.barriers.end(), laid.begin(), laid.end());
  // The laid fence becomes its own undo step, even in the middle of a gesture that already
  // stepped.
  stepped_ = false;
  apply(std::move(next));
  drop_fence();
  return note;
}

bool Editing::drop_fence() {
  const bool drawing = !fence_points_.empty();
  fence_points_.clear();
  fence_ends_ = false;
  return drawing;
}

std::vector<Point> Editing::fence_line() const {
  if (fence_points_.empty()) return {};
  std::vector<Point> line = fence_points_;
  line.push_back(fence_pointer_);
  return line;
}

std::vector<Corner> Editing::fence_through(const std::vector<Point>& points, std::size_t most) const {
  return fence_along(points, document_.road(), barrier_width(), barrier_height(), document_.placed().barriers, most);
}

// The removal is a step of its own, not an amendment of the last gesture.
void Editing::remove_selected() {
  if (!selected_) return;
  stepped_ = false;
  apply(removed(document_.placed(), *selected_));
  selected_.reset();
}

// Undo may shorten the lists the selection indexes, so the selection is dropped first.
void Editing::undo() {
  selected_.reset();
  document_.history().undo();
}

void Editing::redo() {
  selected_.reset();
  document_.history().redo();
}

}  // namespace editor
