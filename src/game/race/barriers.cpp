#include "game/race/barriers.h"

#include "game/race/camera.h"
#include "game/race/contact.h"
#include "platform/keys.h"

namespace game {

namespace {

void brake_once(Game& g) {
  if (g.Geschwindigkeit > 0) g.Geschwindigkeit = float(double(g.Geschwindigkeit) - double(g.Geschwindigkeit) / 3.0);
  if (g.Geschwindigkeit < 0) g.Geschwindigkeit = 0;
  if (g.p.key_down(platform::key::kUp) && g.Geschwindigkeit < 0.05f) g.Geschwindigkeit = 0.05f;
  if (g.p.key_down(platform::key::kDown) && g.Geschwindigkeit > -0.005f) g.Geschwindigkeit = -0.005f;
}

}  // namespace

void Reifen(Game& g) {
  draw_barriers(g);
  brake_at_barriers(g);
}

void draw_barriers(Game& g) {
  for (const Corner& barrier : g.ReifenKoordinate)
    g.p.draw_image(*g.ReifenGrafik, float(screen_x(g, barrier.x)), float(screen_y(g, barrier.y)));
}

void brake_at_barriers(Game& g) {
  for (const Corner& barrier : g.ReifenKoordinate)
    if (overlap(car_box(g), box_at(g, barrier, g.Reifenbreite, g.Reifenhoehe))) brake_once(g);
}

}  // namespace game
