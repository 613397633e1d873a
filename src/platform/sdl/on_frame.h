#pragma once
// What of a drawing lands on the frame, cut in double before SDL sees it. SDL clips in
// int, where x + w overflows for a rectangle far off the frame (a track's far corner, a
// deep zoom), and its software renderer stretches a picture whole before it clips it.
// What lies wholly on the frame passes unchanged, so every pixel stays as SDL drew it.
#include <SDL.h>

#include <optional>

namespace platform {

struct Frame {
  int width, height;
};

// A filled rectangle in whole pixels, cut to the frame; none when nothing of it is on it.
std::optional<SDL_FRect> fill_on_frame(SDL_FRect area, Frame frame);

// `source` (texture pixels) stretched over `target` (whole pixels).
struct Copy {
  SDL_Rect source;
  SDL_FRect target;
};

// The source pixels of `copy` that land on the frame and the target they take there, as
// the whole copy places them; none when none land. Unstretched, exactly SDL's own clip.
std::optional<Copy> copy_on_frame(Copy copy, Frame frame);

// Whether a copy rotated about `centre` (from the target's top-left) can go to SDL whole:
// it touches the frame and lies within a frame's size of it (SDL rotates the whole copy).
bool rotated_copy_fits(SDL_FRect target, SDL_FPoint centre, Frame frame);

}  // namespace platform
