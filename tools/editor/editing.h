#pragma once
// What the left mouse button does with the editor's tools (tool_table.h), in picture
// points: the window turns its events into these calls and draws what they leave.
#include <optional>
#include <string>

#include "editor/tool_table.h"
#include "editor/track_document.h"
#include "editor/view.h"

namespace editor {

class Editing {
 public:
  explicit Editing(TrackDocument& document);

  Tool tool() const { return tool_; }
  void choose(Tool tool);

  // The pointer's picture point is held within kOffPicture pixels of the picture: further
  // out nothing placed counts, and a far pointer must not lay a fence of millions.
  static constexpr double kOffPicture = 1000;
  void press(Point at);  // the left button goes down
  void drag(Point at);   // the pointer moves with it held
  // Returns what the track maker should know: a fence cut short at the stacks a track
  // holds; "" for nothing.
  std::string release(Point at);
  void remove_selected();
  void undo();
  void redo();

  const std::optional<Selection>& selected() const { return selected_; }
  // The fence being dragged: from where the button went down to the pointer.
  const std::optional<std::pair<Point, Point>>& fence_line() const { return fence_line_; }
  // The stacks the fence being dragged lays on release (none while there is none), no
  // more than a track has room for.
  std::vector<Corner> fence_preview() const { return fence_along(room()); }

  // What the next click does, for the status line (German, UTF-8).
  std::string next_click() const { return (this->*tool_row(tool_).hint)(); }

 private:
  friend std::span<const ToolRow> tool_table();
  // Each tool's gesture and hint (see ToolRow).
  std::string place_start(Gesture gesture, Point at);
  std::string start_hint() const;
  std::string place_square(Gesture gesture, Point at);
  std::string square_hint() const;
  std::string place_stack(Gesture gesture, Point at);
  std::string stack_hint() const;
  std::string lay_fence(Gesture gesture, Point at);
  std::string fence_hint() const;
  std::string select(Gesture gesture, Point at);
  std::string select_hint() const;
  // What Square and Stack just placed follows the pointer with its centre.
  void follow_pointer(Point at);

  // A gesture is one undo step: its first change makes the step, later ones amend it.
  void apply(Placed next);
  Point held(Point at) const;
  std::size_t room() const;  // for stacks, up to game::kMostBarriers
  std::vector<Corner> fence_along(std::size_t most) const;
  int barrier_width() const { return document_.barrier_width(); }
  int barrier_height() const { return document_.barrier_height(); }

  TrackDocument& document_;
  Tool tool_ = Tool::Start;
  std::optional<Selection> selected_;
  std::optional<std::pair<Point, Point>> fence_line_;
  bool pressed_ = false;
  bool stepped_ = false;
  Point pressed_at_;
  Placed before_gesture_;
};

}  // namespace editor
