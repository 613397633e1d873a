#pragma once
// A loaded font as the game holds it: shared by the Game record and the drawing state.
#include <memory>

#include "pictures/glyphs.h"

namespace platform {

struct Texture;  // the platform's own, in sdl/texture.h

// A font's glyphs with its atlas on the renderer.
struct FontFace : pictures::GlyphSet {
  std::unique_ptr<Texture> atlas;

  FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();
};
using FontPtr = std::shared_ptr<const FontFace>;

}  // namespace platform
