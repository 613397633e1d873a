/*
 * Runs `play` as a window program: it makes the program's folder the game folder, opens the window
 * and builds the game on it. A file or display error thrown meanwhile ends in a message box and
 * status 1; otherwise it returns 0.
 */
#include "window_main.h"

#include "game/shell/startup.h"
#include "platform/display_error.h"
#include "platform/file_error.h"
#include "platform/game_folder.h"
#include "platform/sdl/window_platform.h"

int window_main(void (*play)(game::Game& g)) {
  std::string folder;  // for messages
  try {
    const std::filesystem::path program_folder = platform::program_folder();
    const std::u8string name = program_folder.u8string();
    // The UTF-8 bytes are copied before anything else can fail, so a file error can still name the
    // folder.
    folder.assign(name.begin(), name.end());
    platform::GameFolder::set_current(platform::GameFolder(program_folder));
    platform::WindowPlatform window;
    game::Game g(window);
    play(g);
  } catch (const platform::FileError& error) {
    platform::WindowPlatform::show_error(game::startup_failure(error, folder));
    return 1;
  } catch (const platform::DisplayError& error) {
    platform::WindowPlatform::show_error(game::display_failure(error.what()));
    return 1;
  }
  return 0;
}
