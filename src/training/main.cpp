// Kurvenjagd Training: the game's window, menu and race with a ghost car, splits and a
// lap table. Takes no arguments; finds data/ and maps/ beside itself, as the game does.
#include "game/shell/startup.h"
#include "training/training_menu.h"
#include "window_main.h"

namespace {

void train(game::Game& g) {
  game::startup(g, "Kurvenjagd Training");
  training::training_menu_loop(g);
}

}  // namespace

int main(int, char**) { return window_main(train); }
