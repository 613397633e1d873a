#pragma once
#include "game/state/game.h"

namespace training {

// The game's menu with the chosen track's times beside it; a race from it is a training
// race. One frame per tick until Escape is held or the window is asked to close.
void training_menu_loop(game::Game& g);

}  // namespace training
