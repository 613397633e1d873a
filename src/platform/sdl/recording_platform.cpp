#include "platform/sdl/recording_platform.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/virtual_keys.h"

namespace platform {

RecordingPlatform::RecordingPlatform() : real_at_clock_(SDL_GetTicks64()) {}

void RecordingPlatform::handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    const int code = virtual_key(event.key.keysym.sym);
    if (code != 0 && !event.key.repeat)
      pending_.push_back({event.type == SDL_KEYDOWN ? ScriptStep::Kind::Down : ScriptStep::Kind::Up, code});
  } else if (event.type == SDL_QUIT) {
    pending_.push_back({ScriptStep::Kind::Terminate});
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
    pending_.push_back({ScriptStep::Kind::Close});
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The window would forget the held keys; a script can only release them.
    for (const int code : held_) pending_.push_back({ScriptStep::Kind::Up, code});
  } else if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) {
    WindowPlatform::handle(event);
  }
}

void RecordingPlatform::sleep_until(int millis) {
  const unsigned long long due = real_at_clock_ + static_cast<unsigned long long>(millis - clock_at_real_);
  const unsigned long long now = SDL_GetTicks64();
  if (due > now) {
    SDL_Delay(Uint32(due - now));
  } else {
    real_at_clock_ = now;
    clock_at_real_ = millis;
  }
  clock_ = millis;
}

void RecordingPlatform::before_key_query() {
  // The headless platform starts its script with an empty group at the first query, and
  // counts the first wait from there.
  if (!started_) {
    started_ = true;
    last_group_flip_ = flips();
    return;
  }
  if (flips() == taken_at_flip_) return;
  taken_at_flip_ = flips();
  pump_events();
  take_pending();
}

void RecordingPlatform::on_wait_key_idle() {
  while (pending_.empty()) wait_for_events();
  take_pending();
}

void RecordingPlatform::take_pending() {
  if (pending_.empty()) return;
  script_ += "wait " + std::to_string(flips() - last_group_flip_) + "\n";
  last_group_flip_ = flips();
  for (const ScriptStep& step : pending_) {
    switch (step.kind) {
      case ScriptStep::Kind::Down:
        keyboard().press(step.key);
        if (std::find(held_.begin(), held_.end(), step.key) == held_.end()) held_.push_back(step.key);
        script_ += "down " + key_name(step.key) + "\n";
        break;
      case ScriptStep::Kind::Up:
        keyboard().release(step.key);
        held_.erase(std::remove(held_.begin(), held_.end(), step.key), held_.end());
        script_ += "up " + key_name(step.key) + "\n";
        break;
      case ScriptStep::Kind::Close:
        raise_close_request();
        script_ += "close\n";
        break;
      case ScriptStep::Kind::Terminate:
        raise_termination();
        script_ += "terminate\n";
        break;
      case ScriptStep::Kind::Tap:  // the window sees presses and releases apart
        break;
    }
  }
  pending_.clear();
}

}  // namespace platform
