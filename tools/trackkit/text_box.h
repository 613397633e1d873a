#pragma once
// Lines of text on a dark box in a corner of a track picture, sized to the picture.
#include <string>
#include <vector>

#include "trackkit/sheet.h"

namespace trackkit {

// 18 pixels on a full-size picture, smaller on a small one.
int text_size(const Sheet& sheet);

// `right` puts the box against the right edge, `bottom` against the bottom; `extra_height`
// leaves room under the lines for what the caller draws there.
void text_box(Sheet& sheet, const std::vector<std::string>& lines, bool right, bool bottom, int extra_height = 0);

// Where text_box puts its text: the padding inside the box and its distance from the edge.
constexpr int kBoxPad = 6, kBoxMargin = 8;

}  // namespace trackkit
