#pragma once
// The editor's tools in one table: the key that chooses each, its word in the help line,
// the status line's hint and what the left button does with it. Everything that lists
// the tools is made from here; a new tool is an enum value, a row and its functions.
#include <span>
#include <string>

#include "editor/view.h"

namespace editor {

enum class Tool { Start, Square, Stack, Fence, Select };

class Editing;

// The left button's gesture: down, moved with it held, up (after a last move).
enum class Gesture { Press, Drag, Release };

struct ToolRow {
  Tool tool;
  char key;          // chooses the tool
  const char* name;  // in the help line, after the key
  // What the next click does, for the status line (German, UTF-8).
  std::string (Editing::*hint)() const;
  // What the gesture does, at the held picture point. Returns what the track maker
  // should know after a release; "" for nothing.
  std::string (Editing::*click)(Gesture gesture, Point at);
};

std::span<const ToolRow> tool_table();
const ToolRow& tool_row(Tool tool);

// The help line's part for the tools: "1 Start  2 Feld  ...".
std::string tools_help();

}  // namespace editor
