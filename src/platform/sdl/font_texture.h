#pragma once
// A rasterised font's atlas as a texture on the renderer.
#include "platform/font_ptr.h"

struct SDL_Renderer;

namespace platform {

// The font with its atlas on the renderer; nullptr when that fails, `font.problem` then says why.
FontPtr make_font(SDL_Renderer* renderer, pictures::RasterisedFont&& font);

}  // namespace platform
