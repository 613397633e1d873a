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
  // The pointer moves with no button held: the fence being drawn follows it.
  void hover(Point at);

  // A fence is drawn point after point: each click adds one, and a click on (or right by)
  // the last point lays it, as a double click does; so does Enter (finish_fence(), which
  // says what release() would). A line dragged with the button held adds its end and lays
  // the fence at once. drop_fence() tells whether there was one to drop.
  static constexpr double kSameSpot = 3;  // picture pixels: a double click's two presses
  std::string finish_fence();
  bool drop_fence();
  void remove_selected();
  void undo();
  void redo();

  const std::optional<Selection>& selected() const { return selected_; }
  // The fence being drawn: its points, then the pointer's; empty while there is none.
  std::vector<Point> fence_line() const;
  // The stacks the fence being drawn lays through the pointer (none while there is none),
  // no more than a track has room for.
  std::vector<Corner> fence_preview() const { return fence_through(fence_line(), room()); }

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
  std::vector<Corner> fence_through(const std::vector<Point>& points, std::size_t most) const;
  int barrier_width() const { return document_.barrier_width(); }
  int barrier_height() const { return document_.barrier_height(); }

  TrackDocument& document_;
  Tool tool_ = Tool::Start;
  std::optional<Selection> selected_;
  std::vector<Point> fence_points_;
  Point fence_pointer_;
  bool fence_ends_ = false;  // the press was on the last point: the release lays the fence
  bool pressed_ = false;
  bool stepped_ = false;
  Point pressed_at_;
  Placed before_gesture_;
};

}  // namespace editor
