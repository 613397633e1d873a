/*
 * Tyre stacks are split between drawing and braking: draw_barriers places each stack's picture at
 * its camera screen position, while brake_at_barriers tests the car's box against each stack's
 * box, sized by the track, and brakes once per overlap, so touching two stacks in one step brakes
 * twice.
 */
#include "game/race/barriers.h"

#include "game/race/camera.h"
#include "game/race/contact.h"
#include "game/race/physics.h"

namespace game {

namespace {

using namespace physics;

// The share is taken first, then the speed is clamped at 0, then Up raises it to kCreepSpeed;
// Down's cap comes last, so it applies after Up's floor.
void brake_once(RaceState& r, const Controls& keys) {
  if (r.Geschwindigkeit > 0)
    r.Geschwindigkeit = float(double(r.Geschwindigkeit) - double(r.Geschwindigkeit) / kStackBrake);
  if (r.Geschwindigkeit < 0) r.Geschwindigkeit = 0;
  if (keys.up && r.Geschwindigkeit < kCreepSpeed) r.Geschwindigkeit = kCreepSpeed;
  if (keys.down && r.Geschwindigkeit > kHeldStill) r.Geschwindigkeit = kHeldStill;
}

}  // namespace

void draw_barriers(Game& g) {
  for (const Corner& barrier : g.ReifenKoordinate)
    g.p.draw_image(*g.ReifenGrafik, float(screen_x(g, barrier.x)), float(screen_y(g, barrier.y)));
}

void brake_at_barriers(RaceState& r, const RaceTrack& track, const Controls& keys) {
  for (const Corner& barrier : track.ReifenKoordinate)
    if (overlap(car_box(r), box_at(r, barrier, track.Reifenbreite, track.Reifenhoehe))) brake_once(r, keys);
}

}  // namespace game
