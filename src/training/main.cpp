// Kurvenjagd Training: the game's window, menu and race with a ghost car, splits and a
// lap table. Takes no arguments; finds data/ and maps/ beside itself, as the game does.
#include "training/training_menu.h"
#include "window_main.h"

int main(int, char**) { return window_main(training::run_training); }
