#include "editor/editing.h"

#include <algorithm>
#include <cmath>

#include "editor/fence.h"
#include "game/state/track_format.h"

namespace editor {
namespace {

int whole(double value) { return int(std::floor(value + 0.5)); }

// Further than this from the start, the pointer sets the heading.
constexpr double kHeadingReach = 6;

}  // namespace

Editing::Editing(TrackDocument& document) : document_(document) {
  const Placed& placed = document.placed();
  if (placed.start && placed.squares.size() == 3)
    tool_ = Tool::Fence;
  else if (placed.start)
    tool_ = Tool::Square;
}

void Editing::choose(Tool tool) {
  tool_ = tool;
  selected_.reset();
  fence_line_.reset();
  pressed_ = false;
}

void Editing::apply(Placed next) {
  History& history = document_.history();
  if (stepped_) {
    history.amend(std::move(next));
  } else if (!(next == history.now())) {
    history.change(std::move(next));
    stepped_ = true;
  }
}

Point Editing::held(Point at) const {
  return {std::clamp(at.x, -kOffPicture, document_.picture_width() + kOffPicture),
          std::clamp(at.y, -kOffPicture, document_.picture_height() + kOffPicture)};
}

std::size_t Editing::room() const {
  const std::size_t placed = document_.placed().barriers.size(), most = game::kMostBarriers;
  return placed < most ? most - placed : 0;
}

void Editing::press(Point at) {
  at = held(at);
  pressed_ = true;
  stepped_ = false;
  pressed_at_ = at;
  before_gesture_ = document_.placed();
  Placed next = before_gesture_;
  const int x = whole(at.x), y = whole(at.y);
  switch (tool_) {
    case Tool::Start:
      next.start = Start{float(x), float(y), next.start ? next.start->heading : 270.0f};
      apply(std::move(next));
      break;
    case Tool::Square:
      if (next.squares.size() == 3) break;
      next.squares.push_back({x - game::kSquareSize / 2, y - game::kSquareSize / 2});
      selected_ = Selection{Selection::Kind::Square, next.squares.size() - 1};
      apply(std::move(next));
      break;
    case Tool::Stack:
      next.barriers.push_back({x - barrier_width() / 2, y - barrier_height() / 2});
      selected_ = Selection{Selection::Kind::Barrier, next.barriers.size() - 1};
      apply(std::move(next));
      break;
    case Tool::Fence:
      fence_line_ = {at, at};
      break;
    case Tool::Select:
      selected_ = pick(next, x, y, barrier_width(), barrier_height());
      break;
  }
}

void Editing::drag(Point at) {
  if (!pressed_) return;
  at = held(at);
  const int dx = whole(at.x) - whole(pressed_at_.x), dy = whole(at.y) - whole(pressed_at_.y);
  switch (tool_) {
    case Tool::Start: {
      Placed next = document_.placed();
      if (next.start && std::hypot(at.x - next.start->x, at.y - next.start->y) > kHeadingReach) {
        next.start->heading = float(heading_towards(*next.start, whole(at.x), whole(at.y)));
        apply(std::move(next));
      }
      break;
    }
    case Tool::Fence:
      fence_line_->second = at;
      break;
    case Tool::Square:
    case Tool::Stack:
    case Tool::Select:
      if (!selected_) break;
      if (tool_ == Tool::Select) {
        apply(moved(before_gesture_, *selected_, dx, dy));
      } else {  // what was just placed follows the pointer with its centre
        const Placed& now = document_.placed();
        const Box box = box_of(now, *selected_, barrier_width(), barrier_height());
        apply(moved(now, *selected_, whole(at.x) - (box.x + box.width / 2), whole(at.y) - (box.y + box.height / 2)));
      }
      break;
  }
}

std::string Editing::release(Point at) {
  if (!pressed_) return "";
  drag(at);
  pressed_ = false;
  std::string note;
  if (tool_ == Tool::Fence && fence_line_) {
    std::vector<Corner> laid = fence_along(room() + 1);
    if (laid.size() > room()) {
      laid.pop_back();
      note = "Zaun gekürzt auf " + std::to_string(laid.size()) + " Reifenstapel: höchstens " +
             std::to_string(game::kMostBarriers) + " passen in eine Strecke";
    }
    Placed next = document_.placed();
    next.barriers.insert(next.barriers.end(), laid.begin(), laid.end());
    apply(std::move(next));
    fence_line_.reset();
  }
  // The next thing to place comes next.
  const Placed& placed = document_.placed();
  if (tool_ == Tool::Start && placed.squares.size() < 3) choose(Tool::Square);
  if (tool_ == Tool::Square && placed.squares.size() == 3) choose(Tool::Fence);
  if (tool_ != Tool::Select) selected_.reset();
  return note;
}

std::vector<Corner> Editing::fence_along(std::size_t most) const {
  if (!fence_line_) return {};
  const auto& [from, to] = *fence_line_;
  return fence(whole(from.x), whole(from.y), whole(to.x), whole(to.y), barrier_width(), barrier_height(), most);
}

void Editing::remove_selected() {
  if (!selected_) return;
  stepped_ = false;
  apply(removed(document_.placed(), *selected_));
  selected_.reset();
}

void Editing::undo() {
  selected_.reset();
  document_.history().undo();
}

void Editing::redo() {
  selected_.reset();
  document_.history().redo();
}

std::string Editing::next_click() const {
  switch (tool_) {
    case Tool::Start:
      return "Klick: Start setzen, mit gedrückter Taste ziehen: Fahrtrichtung";
    case Tool::Square:
      if (document_.placed().squares.size() == 3) return "Alle drei Felder stehen: 5 wählt sie zum Verschieben aus";
      return "Klick: Feld " + std::to_string(document_.placed().squares.size() + 1) +
             (document_.placed().squares.empty() ? " (Start/Ziel) setzen" : " setzen");
    case Tool::Stack:
      return "Klick: einen Reifenstapel setzen";
    case Tool::Fence:
      return "Drücken, Linie ziehen, loslassen: Reifenzaun legen";
    case Tool::Select:
      return selected_ ? "Ziehen: verschieben, Entf: löschen, Klick daneben: nichts auswählen"
                       : "Klick: Start, Feld oder Reifenstapel auswählen";
  }
  return "";
}

}  // namespace editor
