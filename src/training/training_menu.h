#pragma once
#include "game/state/game.h"

namespace training {

// The game's menu with the chosen track's times beside it; a race from it is a training
// race. One frame per tick until Escape is held or the window is asked to close.
void training_menu_loop(game::Game& g);

// The whole training program, as game::run_game is the game: startup with its own
// window title, then the menu loop.
void run_training(game::Game& g);

}  // namespace training
