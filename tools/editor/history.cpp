/*
 * Keeps every state with a version number beside it, and an index into them for the state shown
 * now; undo and redo only move that index, while change and amend write states.
 */
#include "editor/history.h"

namespace editor {

History::History(Placed first) : states_{std::move(first)}, versions_{0} {}

void History::change(Placed next) {
  if (next == now()) return;
  // Drops the states undone before this change, so redo has nothing past the new step.
  states_.resize(at_ + 1);
  versions_.resize(at_ + 1);
  states_.push_back(std::move(next));
  versions_.push_back(next_version_++);
  ++at_;
}

void History::amend(Placed next) {
  if (next == now()) return;
  states_[at_] = std::move(next);
  versions_[at_] = next_version_++;
}

bool History::undo() {
  if (at_ == 0) return false;
  --at_;
  return true;
}

bool History::redo() {
  if (at_ + 1 == states_.size()) return false;
  ++at_;
  return true;
}

}  // namespace editor
