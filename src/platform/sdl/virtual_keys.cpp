/*
 * Translates SDL key codes into the game's key numbers. Letters, digits, F1 to F12 and keypad 1 to
 * 9 map by offset onto consecutive runs; the rest go through a switch. Both Enter keys share one
 * code, as does each left and right modifier pair, and any unlisted key gives 0.
 */
#include "platform/sdl/virtual_keys.h"

#include <SDL.h>

#include "platform/keys.h"

namespace platform {

int virtual_key(int key) {
  // SDL's letter codes are lowercase, so SDLK_c gives 'A' + 2, which is 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // F3 gives 112 + 2 = 114.
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::kEnter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_PAUSE:
      return 19;
    case SDLK_CAPSLOCK:
      return 20;
    case SDLK_ESCAPE:
      return key::kEscape;
    case SDLK_SPACE:
      return key::kSpace;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return key::kLeft;
    case SDLK_UP:
      return key::kUp;
    case SDLK_RIGHT:
      return key::kRight;
    case SDLK_DOWN:
      return key::kDown;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    // Keypad 0 comes after keypad 9 in SDL's numbering, so it needs its own case outside the range
    // above.
    case SDLK_KP_0:
      return 96;
    default:
      return 0;
  }
}

}  // namespace platform
