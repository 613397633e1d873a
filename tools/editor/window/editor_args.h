#pragma once
// The editor's command line:
//   kurvenjagd-editor PICTURE [DESCRIPTION] [--add-to MAPSDIR --name NAME [--replace]] [--script FILE]
//   kurvenjagd-editor TRACKDIR [--script FILE]
// DESCRIPTION defaults to the picture's name ending in .txt; TRACKDIR is a built track
// folder (see opened_folder.h); --script drives the editor headless from a key script
// (with mouse steps), for tests.
#include <string>
#include <vector>

#include "common/arguments.h"

namespace editor {

struct EditorArgs {
  std::string picture, description;  // absolute
  std::string track_dir;             // absolute; set instead of the picture and description
  std::string maps_dir;              // absolute; empty: not added to a menu
  std::string name;                  // UTF-8 as given
  bool replace = false;              // the track listed under the picture's name is this one
  std::string script;                // empty: a window
};

using arguments::UsageError;

constexpr const char* kEditorUsage =
    "usage: kurvenjagd-editor PICTURE [DESCRIPTION] [--add-to MAPSDIR --name NAME [--replace]] [--script FILE]\n"
    "       kurvenjagd-editor TRACKDIR [--script FILE]\n";

constexpr const char* kEditorHelp =
    "Opens PICTURE (PNG or JPEG) in a window to place the start (drag: heading), the three\n"
    "checkpoint squares in driving order and fences of tyre stacks (click point after point,\n"
    "Enter or a double click ends; or drag a line); the status line says what the next click\n"
    "does. Keys 1-5 choose start, square, stack, fence, select;\n"
    "Ctrl+Z/Ctrl+Y undo and redo, F5 test-drives the track, Ctrl+S writes DESCRIPTION (default:\n"
    "PICTURE's name ending in .txt) and, with --add-to, builds the track into MAPSDIR and lists\n"
    "it in maps.txt as NAME, open in the menu at once, as kurvenjagd-track build --add-to does;\n"
    "--replace updates the track listed there under the description's name in place. F6 draws\n"
    "the fastest lap the author-lap search finds. --script FILE runs it\n"
    "headless from a key script with mouse steps (move X Y, press/release BUTTON, wheel N).\n"
    "TRACKDIR, a built track folder, is opened as its tiles joined into TRACKDIR.png and its\n"
    "data.txt as TRACKDIR.txt beside it (both must be new); saving builds over the folder and\n"
    "updates the track in the maps.txt beside it that lists it.\n";

EditorArgs parse_editor_args(const std::vector<std::string>& args);  // throws UsageError

}  // namespace editor
