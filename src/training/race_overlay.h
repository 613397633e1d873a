#pragma once
// What training draws into a race frame besides the game's drawing: the squares, the
// ghost car, the ghost's name, the split and the lap table.
#include "game/state/game.h"
#include "training/ghost_lap.h"
#include "training/lap_book.h"

namespace training {

// The squares outlined on the track: the next one highlighted, one just touched lit up.
// `lit` holds, per square in lap order, whether it lights up now.
void draw_squares(game::Game& g, const std::array<bool, 3>& lit);

void draw_ghost(game::Game& g, const GhostPose& pose);

// Under the HUD bar on the left: the ghost's name and lap, and the keys.
void draw_ghost_label(game::Game& g, std::u16string_view label);

// Below the HUD bar, centred: a split against the ghost, green ahead, red behind.
void draw_split(game::Game& g, int difference_ms, bool lap_end);

// In the lower right corner: the sectors of the last and the best lap, the best sectors
// and their sum, and the author lap's.
void draw_lap_table(game::Game& g, const LapBook& book, const Sectors& author);

}  // namespace training
