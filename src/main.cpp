// Kurvenjagd: the game in a window. Takes no arguments; finds data/ and maps/ beside itself.
#include "game/shell/startup.h"
#include "window_main.h"

int main(int, char**) { return window_main(game::run_game); }
