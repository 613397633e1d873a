#pragma once
// A loaded font as the game holds it: shared by the Game record and the drawing state.
#include <memory>

namespace platform {

struct FontFace;  // glyph atlas and metrics, defined in fonts.h
using FontPtr = std::shared_ptr<const FontFace>;

}  // namespace platform
