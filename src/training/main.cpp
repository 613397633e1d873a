// Kurvenjagd Training: the game's window, menu and race with a ghost car, splits and a
// lap table. Takes no arguments; finds data/ and maps/ beside itself, as the game does.
#include "game/shell/startup.h"
#include "platform/display_error.h"
#include "platform/file_error.h"
#include "platform/game_folder.h"
#include "platform/sdl/window_platform.h"
#include "training/training_menu.h"

int main(int, char**) {
  std::string folder;  // for messages
  try {
    const std::filesystem::path program_folder = platform::program_folder();
    const std::u8string name = program_folder.u8string();
    folder.assign(name.begin(), name.end());
    platform::GameFolder::set_current(platform::GameFolder(program_folder));
    platform::WindowPlatform window;
    game::Game g(window);
    game::startup(g, "Kurvenjagd Training");
    training::training_menu_loop(g);
  } catch (const platform::FileError& error) {
    platform::WindowPlatform::show_error(game::startup_failure(error, folder));
    return 1;
  } catch (const platform::DisplayError& error) {
    platform::WindowPlatform::show_error(game::display_failure(error.what()));
    return 1;
  }
  return 0;
}
