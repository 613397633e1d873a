// Screenshots of the same frames through whichever renderer the window chose, to compare
// SDL's accelerated renderer with its software one pixel by pixel: the menu, and race
// frames on Waldring with the car turned at angles that need filtering and the HUD's
// translucent bar. Nothing moves on its own (no key is held, no lap runs), so the same
// frame comes out in every run.
//
//   DISPLAY=:N SDL_RENDER_DRIVER=software build/benchmarks/renderer_screens OUT_DIR
//   DISPLAY=:N SDL_RENDER_DRIVER=opengl   build/benchmarks/renderer_screens OUT_DIR
//
// Each screenshot is the X screen's root window grabbed by ImageMagick's import after the
// flip, so it shows what the player would see; compare two folders with
// benchmarks/compare_screens.sh.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "game/race/play_game.h"
#include "game/race/track_loader.h"
#include "game/shell/menu.h"
#include "game/shell/startup.h"
#include "platform/sdl/window_platform.h"

using namespace game;

namespace {

void grab_screen(const std::filesystem::path& file) {
  // The X server draws the flip's pixels before it answers import's requests, but the
  // OpenGL path may hand them over asynchronously: a short pause keeps the grab honest.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string command = "import -window root \"" + file.string() + '"';
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

void race_frame(Game& g, float heading, const std::filesystem::path& file) {
  g.Winkel = heading;
  for (int frame = 0; frame < 60; ++frame) race_frame_work(g);  // the camera settles on the car
  g.p.flip();
  grab_screen(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: renderer_screens OUT_DIR (with DISPLAY set)\n");
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(out);
  std::filesystem::current_path(KURVENJAGD_BINARY_DIR);  // data/ and the bundled maps/
  platform::WindowPlatform window;
  Game g(window);
  startup(g);
  draw_menu_frame(g);
  window.flip();
  grab_screen(out / "menu.png");

  read_track_data(g, u"waldring");
  fill_tile_grid(g, u"waldring");
  load_barrier_picture(g, u"waldring");
  g.Neustart = 1;          // as a race starts: the lap clock waits for Up, so it shows "?"
  g.Beste_Zeit = 61.234f;  // the HUD's numbers in both fonts
  g.Letzte_Runde = 63.5f;
  race_frame(g, 0.0f, out / "race-0.png");
  race_frame(g, 33.7f, out / "race-33.7.png");
  race_frame(g, 90.0f, out / "race-90.png");
  race_frame(g, 217.4f, out / "race-217.4.png");
  return 0;
}
