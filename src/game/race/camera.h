#pragma once
#include "game/state/game.h"

namespace game {

// Where a world point lies on the screen of this frame's camera, which looks at the
// screen's centre.
double screen_x(const RaceState& r, double world_x);
double screen_y(const RaceState& r, double world_y);

// Eases the camera a fifth of the way towards the car, each axis on its own.
void KameraUpdate(RaceState& r);

// Draws the 8 x 6 block of tiles around the camera, column by column. Cells outside the
// grid, or without a picture, are left undrawn.
void DrawMap(Game& g);

// Draws the car at its heading, centred on its position, and sets the rotation back to 0.
void DrawPlayer(Game& g);

}  // namespace game
