#include "platform/sdl/window_platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/display_error.h"
#include "platform/sdl/no_display_message.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/virtual_keys.h"
#include "platform/warn.h"

namespace platform {

namespace {

constexpr Uint32 kTickEvent = SDL_USEREVENT;

Uint32 push_tick(Uint32 interval, void*) {
  SDL_Event event{};
  event.type = kTickEvent;
  SDL_PushEvent(&event);
  return interval;
}

}  // namespace

int wheel_clicks(const SDL_Event& event) {
  return event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
}

WindowPlatform::WindowPlatform() {
  // SDL turns SIGINT and SIGTERM into SDL_QUIT; without this hint it sends SDL_QUIT for
  // the close button too, and the two could not be told apart.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0)
    throw DisplayError(std::string("cannot open the display: ") + SDL_GetError());
  // Without a display SDL falls back to drivers that show nothing: the game would run unseen.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    SDL_Quit();
    throw DisplayError(no_display_message(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")));
  }
  start_ = std::chrono::steady_clock::now();
}

WindowPlatform::~WindowPlatform() {
  if (timer_) SDL_RemoveTimer(timer_);
  release_renderer();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void WindowPlatform::open_window() {
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                             SDL_WINDOW_SHOWN);
  if (!window_) throw DisplayError(std::string("cannot open the window: ") + SDL_GetError());
  create_renderer();
  attach_renderer(std::make_unique<Renderer>(renderer_));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  start_pacing();
}

void WindowPlatform::create_renderer() {
  const RendererChoice choice = choose_renderer(machine_signs());
  if (choice.software) {
    // Otherwise SDL would show the software renderer's pixels through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    // No vsync: the flip limiter paces the frames.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw DisplayError(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  warn(std::string("drawing with SDL's ") + (info.name ? info.name : "unknown") + " renderer (" + choice.reason + ")");
}

void WindowPlatform::hide_pointer() { SDL_ShowCursor(SDL_DISABLE); }

void WindowPlatform::show_pointer() { SDL_ShowCursor(SDL_ENABLE); }

void WindowPlatform::create_timer(int ticks_per_second) {
  Platform::create_timer(ticks_per_second);
  timer_ = SDL_AddTimer(Uint32(1000 / ticks_per_second), push_tick, nullptr);
}

int WindowPlatform::millisecs() {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count()) +
         1000;
}

void WindowPlatform::show_error(const std::string& message) {
  warn(message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurvenjagd", message.c_str(), nullptr);
}

void WindowPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (!event.key.repeat) keyboard().press(virtual_key(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      keyboard().release(virtual_key(event.key.keysym.sym));
      break;
    case SDL_MOUSEMOTION:
      mouse().move(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      mouse().press(event.button.button);  // SDL numbers Left, Middle, Right as the platform does
      break;
    case SDL_MOUSEBUTTONUP:
      mouse().release(event.button.button);
      break;
    case SDL_MOUSEWHEEL:
      mouse().scroll(wheel_clicks(event));
      break;
    case SDL_QUIT:
      raise_termination();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        keyboard().flush();
        mouse().flush();
      }
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) raise_close_request();
      break;
    default:
      if (event.type == kTickEvent) tick_arrived();
  }
}

void WindowPlatform::pump_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void WindowPlatform::wait_for_events() {
  SDL_Event event;
  if (SDL_WaitEvent(&event)) handle(event);
  pump_events();
}

void WindowPlatform::sleep_until(int millis) {
  // To the scheduled instant itself: a delay counted from the clock's whole millisecond
  // would wake up to a millisecond late and make the frames uneven.
  std::this_thread::sleep_until(start_ + std::chrono::milliseconds(millis - 1000));
}

void WindowPlatform::present() {
  SDL_RenderPresent(renderer_);
  picture_room_.back_with_memory();  // after the first frame, which it would only slow down
}

std::filesystem::path program_folder() {
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path folder = std::filesystem::u8path(base);  // with a trailing separator
    SDL_free(base);
    return folder.parent_path();
  }
  std::error_code ignored;
  return std::filesystem::current_path(ignored);
}

}  // namespace platform
