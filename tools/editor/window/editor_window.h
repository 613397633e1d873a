#pragma once
// The editor's loop: reads the mouse and the keys once a frame, turns them into the
// model's commands, draws, and flips at the game's 60 frames a second, until the window
// is closed (asking first when there are unsaved changes).
#include "editor/picture_write.h"
#include "editor/track_document.h"
#include "editor/window/drawing.h"
#include "editor/window/test_drive.h"

namespace editor {

// `race` holds the game's looks (load_race_looks) and races the test drives. The picture's
// write starts once the first frame shows.
void run_editor(game::Game& race, TrackDocument& document, const Looks& looks, TestDrive& drive,
                PictureWrite& picture_write);

}  // namespace editor
