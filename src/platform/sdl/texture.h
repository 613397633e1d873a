#pragma once
// A texture on the renderer, owned. Only the platform's own files see SDL's type; the
// public Image and FontFace hold one behind a pointer.
#include <SDL.h>

namespace platform {

struct Texture {
  SDL_Texture* sdl;

  explicit Texture(SDL_Texture* texture) : sdl(texture) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() { SDL_DestroyTexture(sdl); }
};

}  // namespace platform
