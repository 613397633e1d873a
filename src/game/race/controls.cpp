/*
 * Samples Up, Down, Left, Right and R in Controls' field order, so R fills reverse.
 */
#include "game/race/controls.h"

#include "platform/keys.h"

namespace game {

Controls read_controls(platform::Platform& p) {
  using namespace platform::key;
  return {p.key_down(kUp), p.key_down(kDown), p.key_down(kLeft), p.key_down(kRight), p.key_down(kR)};
}

}  // namespace game
