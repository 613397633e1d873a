/*
 * Keeps the tools in one static table and answers the window from it: the rows in key order, the
 * row of a single tool, and the help line joined from each row's key and name.
 */
#include "editor/tool_table.h"

#include <stdexcept>

#include "editor/editing.h"

namespace editor {

std::span<const ToolRow> tool_table() {
  static const ToolRow rows[] = {
      {Tool::Start, '1', "Start", &Editing::start_hint, &Editing::place_start},
      {Tool::Square, '2', "Feld", &Editing::square_hint, &Editing::place_square},
      {Tool::Stack, '3', "Reifen", &Editing::stack_hint, &Editing::place_stack},
      {Tool::Fence, '4', "Zaun", &Editing::fence_hint, &Editing::lay_fence},
      {Tool::Select, '5', "Auswahl", &Editing::select_hint, &Editing::select},
  };
  return rows;
}

const ToolRow& tool_row(Tool tool) {
  for (const ToolRow& row : tool_table())
    if (row.tool == tool) return row;
  // Reached only when the Tool enum has a value that has no row in the table above.
  throw std::logic_error("a tool without a row in the tool table");
}

std::string tools_help() {
  std::string help;
  // Two spaces go between rows and none before the first, so the five rows give "1 Start  2 Feld
  // 3 Reifen  4 Zaun  5 Auswahl".
  for (const ToolRow& row : tool_table()) help += (help.empty() ? "" : "  ") + std::string(1, row.key) + " " + row.name;
  return help;
}

}  // namespace editor
