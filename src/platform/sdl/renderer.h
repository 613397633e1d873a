#pragma once
// SDL's renderer, owned by the platform. Only the platform's own files see SDL's type.
#include <SDL.h>

namespace platform {

struct Renderer {
  SDL_Renderer* sdl;

  explicit Renderer(SDL_Renderer* renderer) : sdl(renderer) {}
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() { SDL_DestroyRenderer(sdl); }
};

}  // namespace platform
