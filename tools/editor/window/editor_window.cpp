/*
 * Runs the editor window one frame at a time until it closes. Each frame reads the mouse and keys,
 * or only the close question's keys, then picks up finished ideal-line searches and picture-write
 * failures, draws, flips and waits a tick. The loop owns the view, the editing state and the
 * status message, while the document, test drive and picture write belong to the caller. Saving,
 * test driving and searching for the ideal line each wait for the picture write first.
 */
#include "editor/window/editor_window.h"

#include <optional>

#include "editor/window/ideal_line.h"

#include "editor/editing.h"
#include "editor/save_message.h"
#include "editor/view.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/utf8_path.h"

namespace editor {
namespace {

using platform::Platform;
namespace button = platform::button;

// Platform key codes for keys that have no named constant in use here.
constexpr int kControl = 17, kBackspace = 8, kDelete = 46, kF5 = 116, kF6 = 117;
constexpr double kArrowPan = 12;  // screen pixels a frame while an arrow is held

class EditorLoop {
 public:
  EditorLoop(game::Game& race, TrackDocument& document, const Looks& looks, TestDrive& drive,
             PictureWrite& picture_write)
      : p_(race.p),
        race_(race),
        document_(document),
        looks_(looks),
        drive_(drive),
        picture_write_(picture_write),
        writing_text_("Bild " + platform::utf8_string(platform::utf8_path(document.files().picture).filename()) +
                      " wird gespeichert ..."),
        ideal_search_(drive.folder() / "ideallinie"),
        editing_(document) {
    fit();
  }

  void run() {
    while (!done_) {
      if (asking_) {
        answer();
      } else {
        mouse();
        keys();
      }
      take_ideal_line();
      take_picture_failure();
      // The ideal line is drawn only while the history version matches the one it was searched at;
      // any edit, undo or redo hides it.
      const IdealLine* line = ideal_ && ideal_version_ == document_.history().version() ? &*ideal_ : nullptr;
      // The writing notice shows only while no other message does.
      const std::string& message = message_.empty() && picture_write_.writing() ? writing_text_ : message_;
      draw_editor(p_, looks_, {document_, editing_, view_, message, asking_, line});
      p_.flip();
      picture_write_.start();  // once the track shows: on a busy machine the encoder would hold it up
      p_.wait_tick();
    }
  }

 private:
  void fit() {
    view_.fit(document_.picture_width(), document_.picture_height(), Platform::kWidth,
              Platform::kHeight - kTopBar - kBottomBar);
    // fit centres the picture in an area as tall as the space between the bars; the pan moves it
    // down by the top bar so that the area starts below the bar.
    view_.pan(0, kTopBar);
  }

  Point pointer() { return {double(p_.mouse_x()), double(p_.mouse_y())}; }

  void mouse() {
    const Point at = pointer();
    if (const int clicks = p_.mouse_wheel()) view_.zoom(clicks, at);
    const bool right_pressed = p_.mouse_hit(button::kRight) > 0;
    // Pans only if the right button was already held at the last frame, by the pointer's movement
    // since then; a press in this frame only starts panning.
    if (panning_ && p_.mouse_down(button::kRight)) view_.pan(at.x - last_.x, at.y - last_.y);
    panning_ = right_pressed || p_.mouse_down(button::kRight);
    last_ = at;

    // A new press starts a gesture only when none is held, and it clears the old message.
    if (p_.mouse_hit(button::kLeft) > 0 && !left_held_) {
      message_.clear();
      editing_.press(view_.to_picture(at));
      left_held_ = true;
    }
    // With no gesture held, the pointer only hovers.
    if (!left_held_) {
      editing_.hover(view_.to_picture(at));
      return;
    }
    if (p_.mouse_down(button::kLeft)) {
      editing_.drag(view_.to_picture(at));
    } else {
      // On release the last position goes to release, and its note, if any, becomes the message.
      take_note(editing_.release(view_.to_picture(at)));
      left_held_ = false;
    }
  }

  void keys() {
    for (const ToolRow& row : tool_table())
      if (p_.key_hit(row.key)) editing_.choose(row.tool);
    // The letters first: once a letter's press is seen, the Ctrl press before it is too.
    const bool z = p_.key_hit('Z') > 0, y = p_.key_hit('Y') > 0, s = p_.key_hit('S') > 0;
    const bool control = control_held();
    if (z && control) editing_.undo();
    if (y && control) editing_.redo();
    if (s && control) save();
    // Delete and Backspace both remove the selection.
    if (p_.key_hit(kDelete) + p_.key_hit(kBackspace) > 0) editing_.remove_selected();
    if (p_.key_hit('F')) fit();
    // The arrows move the picture the same way right-button dragging does: Left adds 12 screen
    // pixels a frame and Right takes 12 away, so holding both cancels out.
    const double dx =
        (p_.key_down(platform::key::kLeft) ? kArrowPan : 0) - (p_.key_down(platform::key::kRight) ? kArrowPan : 0);
    const double dy =
        (p_.key_down(platform::key::kUp) ? kArrowPan : 0) - (p_.key_down(platform::key::kDown) ? kArrowPan : 0);
    if (dx != 0 || dy != 0) view_.pan(dx, dy);
    if (p_.key_hit(kF5)) test_drive();
    if (p_.key_hit(kF6)) search_ideal_line();
    if (p_.key_hit(platform::key::kEnter)) take_note(editing_.finish_fence());
    // Esc drops a fence being drawn before it closes the editor.
    const bool escape = p_.key_hit(platform::key::kEscape) > 0, close_requested = p_.close_requested();
    // Esc closes only when there was no fence to drop; a close request from the window always goes
    // on to close().
    if ((escape && !editing_.drop_fence()) || close_requested) close();
  }

  void take_note(const std::string& note) {
    if (!note.empty()) message_ = note;
  }

  // Whether a letter read this frame came with Ctrl: Ctrl is held now, was held at the
  // last frame, or was pressed since (a quick Ctrl+S can come and go within a frame, or
  // end just after the frame that saw Ctrl go down). Asked once a frame.
  bool control_held() {
    const bool now = p_.key_down(kControl);
    const bool held = p_.key_hit(kControl) > 0 || now || control_was_down_;
    // Remembered for the next frame, so a Ctrl released between frames still counts once.
    control_was_down_ = now;
    return held;
  }

  bool save() {
    try {
      picture_write_.wait();  // the kit builds from the picture's file
      const std::optional<trackkit::BuildReport> built = document_.save();
      // Reached only when the save succeeded.
      message_ = save_message(document_.files(), built);
      // The result lets the close question quit only after a save that worked.
      return true;
    } catch (const BuildRefused& error) {
      message_ = std::string("Beschreibung gespeichert, Strecke nicht gebaut: ") + error.what();
      return false;
    } catch (const std::exception& error) {
      message_ = std::string("Nicht gespeichert: ") + error.what();
      return false;
    }
  }

  void test_drive() {
    try {
      picture_write_.wait();
      drive_.race(race_, document_);
      message_ = "Zurück von der Probefahrt";
    } catch (const std::exception& error) {
      message_ = std::string("Keine Probefahrt: ") + error.what();
    }
    // The mouse state from before the drive no longer holds, so any gesture and any panning end
    // here.
    left_held_ = panning_ = false;
  }

  void search_ideal_line() {
    // A second F6 while a search is running is ignored.
    if (ideal_search_.searching()) return;
    try {
      picture_write_.wait();
      ideal_search_.start(document_);
      // The version at the start is remembered so that the result is shown only for the same
      // placement.
      searched_version_ = document_.history().version();
      message_ = "Ideallinie wird gesucht (bis zu einer Minute) ...";
    } catch (const std::exception& error) {
      message_ = std::string("Keine Ideallinie: ") + error.what();
    }
  }

  void take_ideal_line() {
    std::optional<IdealLine> found = ideal_search_.take();
    if (!found) return;
    if (!found->problem.empty()) {
      message_ = "Keine Ideallinie: " + found->problem;
      return;
    }
    message_ = format_lap(*found);
    ideal_ = std::move(found);
    // Stores the version that was searched, not the current one, so a line found after later edits
    // stays hidden.
    ideal_version_ = searched_version_;
  }

  void take_picture_failure() {
    if (const std::optional<std::string> problem = picture_write_.failure())
      message_ = "Bild nicht gespeichert: " + *problem + ". Strg+S versucht es noch einmal.";
  }

  static std::string format_lap(const IdealLine& line) {
    // Frames run at 60 a second, so 3000 frames give "in etwa 50.00 s".
    std::string text = platform::format("Ideallinie: eine Runde%s in etwa %.2f s",
                                        line.from_standing_start ? " aus dem Stand" : "", double(line.frames) / 60.0);
    if (!line.off_road.empty()) text += ", rot: lange über Gras - fehlt dort ein Zaun?";
    return text;
  }

  void close() {
    // Only unsaved changes bring up the question; otherwise the loop ends after this frame.
    if (document_.history().unsaved())
      asking_ = true;
    else
      done_ = true;
  }

  // Asked whether to close with unsaved changes: a second close request closes.
  void answer() {
    const bool s = p_.key_hit('S') > 0;
    const bool control = control_held();
    // A failed save keeps the question open, with its message showing why.
    if (s && control && save()) done_ = true;
    if (p_.key_hit('B') || p_.close_requested()) done_ = true;
    if (p_.key_hit(platform::key::kEscape)) asking_ = false;
    p_.mouse_hit(button::kLeft);  // clicks meanwhile place nothing
  }

  Platform& p_;
  game::Game& race_;
  TrackDocument& document_;
  const Looks& looks_;
  TestDrive& drive_;
  PictureWrite& picture_write_;
  const std::string writing_text_;  // the status line while the picture is written
  IdealLineSearch ideal_search_;
  std::optional<IdealLine> ideal_;
  long ideal_version_ = -1, searched_version_ = -1;  // what was placed when it was searched
  Editing editing_;
  View view_;
  std::string message_;
  Point last_;
  bool left_held_ = false, panning_ = false, asking_ = false, done_ = false, control_was_down_ = false;
};

}  // namespace

void run_editor(game::Game& race, TrackDocument& document, const Looks& looks, TestDrive& drive,
                PictureWrite& picture_write) {
  EditorLoop(race, document, looks, drive, picture_write).run();
}

}  // namespace editor
