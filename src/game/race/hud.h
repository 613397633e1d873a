#pragma once
#include "game/state/game.h"

namespace game {

// Where the HUD's texts start (the top-left of each line box), over a dark bar this high
// across the screen.
struct HudPlace {
  float x, y;
};
constexpr float kHudBarHeight = 50;
constexpr HudPlace kHudRound{10, 12};    // "Runde: "
constexpr HudPlace kHudRunning{300, 7};  // "Aktuelle Zeit: "
constexpr HudPlace kHudBest{750, 12};    // "Beste Zeit: "
constexpr HudPlace kHudLast{300, 35};    // "Letzte Runde: ", in the small number font

// The bar across the top of the race screen: lap number, running lap time, best time and
// last lap, the running time at the clock `now`. Leaves the drawing state white, opaque,
// with the small number font.
void Anzeige(Game& g, int now);

}  // namespace game
