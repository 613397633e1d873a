/*
 * Turns a rasterised font into a drawable one: the atlas pixels are wrapped in an SDL surface and
 * uploaded as a blended, linearly scaled texture, and the glyph metrics move into the face beside
 * it. On failure it returns null and leaves the reason in the caller's `font.problem`.
 */
#include "platform/sdl/font_texture.h"

#include <SDL.h>

#include "platform/sdl/texture.h"

namespace platform {

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

FontPtr make_font(SDL_Renderer* renderer, pictures::RasterisedFont&& font) {
  if (!font.ok) return nullptr;
  // The surface borrows the atlas bytes without copying them, so `font.atlas` must stay alive
  // until the texture has been made from it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(font.atlas.data(), font.atlas_width, font.atlas_height, 32,
                                                            font.atlas_width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    font.problem = std::string("no drawing surface for its glyphs: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Texture* atlas = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!atlas) {
    font.problem = std::string("no texture for its glyphs: ") + SDL_GetError();
    return nullptr;
  }
  auto face = std::make_shared<FontFace>();
  static_cast<pictures::GlyphSet&>(*face) = std::move(font.glyphs);
  face->atlas = std::make_unique<Texture>(atlas);
  SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
  return face;
}

}  // namespace platform
