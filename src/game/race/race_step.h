#pragma once
// The race as a step: what one frame does to the race state, given the track, the keys
// held and the clock, without the platform. The game draws between its two halves; a
// tool that draws nothing takes the whole step.
#include "game/race/controls.h"
#include "game/state/game.h"

namespace game {

// KameraUpdate, Lenkung_und_Gas, then the braking half of Reifen.
void move_car(RaceState& r, const RaceTrack& track, const Controls& keys, int now);

// move_car, then Kollisionsfelder: one whole race frame.
void race_step(RaceState& r, const RaceTrack& track, const Controls& keys, int now);

}  // namespace game
