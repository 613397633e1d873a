#pragma once
// The undo history of what is placed: every change is one step back (Ctrl+Z) and forward
// again (Ctrl+Y); a new change drops the steps undone before it. A drag is one step:
// its first motion makes the step and the later ones amend it.
#include <vector>

#include "editor/placed.h"

namespace editor {

class History {
 public:
  explicit History(Placed first);

  const Placed& now() const { return states_[at_]; }
  void change(Placed next);  // a new step; the same state again makes none
  void amend(Placed next);   // replaces this step's state
  bool undo();               // false: nothing left to undo
  bool redo();

  // Whether what is placed differs from what was last saved (or opened).
  bool unsaved() const { return versions_[at_] != saved_version_; }
  void mark_saved() { saved_version_ = versions_[at_]; }
  // Names what is placed now: equal versions, equal places.
  long version() const { return versions_[at_]; }

 private:
  std::vector<Placed> states_;
  std::vector<long> versions_;  // each state's version, so an amended step counts as changed
  std::size_t at_ = 0;
  long next_version_ = 1;
  long saved_version_ = 0;
};

}  // namespace editor
