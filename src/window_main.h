#pragma once
// What the game and the training program do as window programs: find data/ and maps/
// beside the program, open the window, play, and show a message box for a file or a
// display that stops them.
#include <string>

#include "game/state/game.h"

// `play` runs the whole program on the record; returns main's exit status.
int window_main(void (*play)(game::Game& g));
