/*
 * Sizes a dark box to its widest line and its line count, puts it in one corner of the sheet, then
 * writes each line in white. text_size ties the font to the sheet width, so the measuring and the
 * drawing use the same size.
 */
#include "trackkit/text_box.h"

#include <algorithm>

namespace trackkit {

// The width is divided by 90 and clamped: a 1200-pixel sheet gives 13, anything under 990 gives
// 11, and 1620 or wider gives 18.
int text_size(const Sheet& sheet) { return std::clamp(sheet.width() / 90, 11, 18); }

void text_box(Sheet& sheet, const std::vector<std::string>& lines, bool right, bool bottom, int extra_height) {
  const int line_height = Sheet::line_height(text_size(sheet));
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, Sheet::text_width(line, text_size(sheet)));
  const int box_width = width + 2 * kBoxPad, box_height = int(lines.size()) * line_height + extra_height + 2 * kBoxPad;
  // The margin is measured from whichever edge the box is put against, so the box keeps the same
  // gap in every corner.
  const int left = right ? sheet.width() - kBoxMargin - box_width : kBoxMargin;
  const int top = bottom ? sheet.height() - kBoxMargin - box_height : kBoxMargin;
  sheet.fill_rect(left, top, left + box_width, top + box_height, {0, 0, 0}, 0.75);
  for (std::size_t n = 0; n < lines.size(); ++n)
    sheet.text(left + kBoxPad, top + kBoxPad + int(n) * line_height, lines[n], text_size(sheet), {255, 255, 255});
}

}  // namespace trackkit
