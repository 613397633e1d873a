#pragma once
// The menu's preview of a track: the whole picture shrunk into a 300 × 300 square; and
// the shrinking itself, for the tools' track pictures.
#include "pictures/pictures.h"

namespace track_folder {

// Shrinks `circuit` (never enlarges it) to fit `size` × `size` by area averaging,
// centred, with the rest in the filler's average colour.
pictures::Pixels make_preview(const pictures::Pixels& circuit, const pictures::Pixels& filler, int size);

// The picture brought to `width` × `height` by area averaging, opaque.
pictures::Pixels resized(const pictures::Pixels& picture, int width, int height);

}  // namespace track_folder
