#pragma once
// The game in a real SDL2 window: hardware-accelerated drawing where the machine has a
// GPU, SDL's own software renderer where it has none; the steady clock, SDL's timer, and
// keys and the close request from SDL events.
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/picture_room.h"
#include "platform/platform.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace platform {

class WindowPlatform : public Platform {
 public:
  WindowPlatform();  // throws DisplayError when SDL cannot start
  ~WindowPlatform() override;

  void set_title(const std::string& title) override { title_ = title; }
  void open_window() override;
  void hide_pointer() override;
  void show_pointer() override;
  void create_timer(int ticks_per_second) override;
  int millisecs() override;

  // A fatal message: on standard error and in a message box.
  static void show_error(const std::string& message);

 protected:
  void pump_events() override;
  void wait_for_events() override;
  void sleep_until(int millis) override;
  void present() override;
  virtual void handle(const SDL_Event& event);

 private:
  void create_renderer();  // says on standard error which one and why

  PictureRoom picture_room_;  // made first: before SDL allocates anything
  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int timer_ = 0;
  std::chrono::steady_clock::time_point start_;
};

// The wheel's clicks in an SDL_MOUSEWHEEL event, positive away from the user.
int wheel_clicks(const SDL_Event& event);

// The full path of the folder that holds the program (the working directory when the
// system cannot tell), where the game finds data/ and maps/.
std::filesystem::path program_folder();

}  // namespace platform
