/*
 * Splits one race frame's state changes so a drawer can sit between the car's move and the
 * checkpoints.
 */
#include "game/race/race_step.h"

#include "game/race/barriers.h"
#include "game/race/camera.h"
#include "game/race/car.h"
#include "game/race/laps.h"

namespace game {

void move_car(RaceState& r, const RaceTrack& track, const Controls& keys, int now) {
  // Eased before the car moves, so the camera chases last frame's position.
  KameraUpdate(r);
  Lenkung_und_Gas(r, keys, now);
  brake_at_barriers(r, track, keys);
}

void race_step(RaceState& r, const RaceTrack& track, const Controls& keys, int now) {
  move_car(r, track, keys, now);
  Kollisionsfelder(r, track, now);
}

}  // namespace game
