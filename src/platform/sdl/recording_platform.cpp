/*
 * Records window play as a key script. handle turns SDL input into pending ScriptSteps instead of
 * applying it. take_pending later applies each group at once and appends it to script_, after a
 * wait line that counts the flips since the previous group. Groups are taken at the first key
 * query after a flip, or as soon as anything is pending while the game waits for a key. millisecs
 * reports clock_, which moves only to the values sleep_until receives, while the flips are still
 * paced in real time.
 */
#include "platform/sdl/recording_platform.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/virtual_keys.h"

namespace platform {

RecordingPlatform::RecordingPlatform() : real_at_clock_(SDL_GetTicks64()) {}

void RecordingPlatform::handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    const int code = virtual_key(event.key.keysym.sym);
    // Keys the game ignores (code 0) and auto-repeats produce no step.
    if (code != 0 && !event.key.repeat)
      pending_.push_back({event.type == SDL_KEYDOWN ? ScriptStep::Kind::Down : ScriptStep::Kind::Up, code});
  } else if (event.type == SDL_MOUSEMOTION) {
    // Only where the pointer is at the next query counts.
    if (!pending_.empty() && pending_.back().kind == ScriptStep::Kind::Move) pending_.pop_back();
    pending_.push_back({ScriptStep::Kind::Move, 0, event.motion.x, event.motion.y});
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    // Only buttons from button::kLeft through button::kRight are recorded; any other button is
    // dropped.
    if (event.button.button >= button::kLeft && event.button.button <= button::kRight)
      pending_.push_back({event.type == SDL_MOUSEBUTTONDOWN ? ScriptStep::Kind::Press : ScriptStep::Kind::Release,
                          event.button.button});
  } else if (event.type == SDL_MOUSEWHEEL) {
    pending_.push_back({ScriptStep::Kind::Wheel, wheel_clicks(event)});
  } else if (event.type == SDL_QUIT) {
    pending_.push_back({ScriptStep::Kind::Terminate});
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
    pending_.push_back({ScriptStep::Kind::Close});
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The window would forget the held keys; a script can only release them.
    for (const int code : held_) pending_.push_back({ScriptStep::Kind::Up, code});
  } else if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) {
    // Focus gained stops here, so the base class's keyboard and mouse flush, which a script cannot
    // express, never happens. Ticks and all other events go to WindowPlatform::handle.
    WindowPlatform::handle(event);
  }
}

// Maps the clock to real time through the anchor pair real_at_clock_ and clock_at_real_. With the
// anchor at 5000 ms real and 1000 clock, a call for 1250 is due at 5250. If that moment has
// passed, the anchor moves to now, so later frames are paced from here instead of rushed.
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
    // The first query takes no group; it only starts counting flips for the first wait.
    started_ = true;
    last_group_flip_ = flips();
    return;
  }
  // Later queries in the same frame see the same input, as on replay.
  if (flips() == taken_at_flip_) return;
  taken_at_flip_ = flips();
  pump_events();
  take_pending();
}

// Blocks on SDL events until at least one step is pending, then applies it, so a game waiting for
// a key reacts at once.
void RecordingPlatform::on_wait_key_idle() {
  while (pending_.empty()) wait_for_events();
  take_pending();
}

void RecordingPlatform::take_pending() {
  if (pending_.empty()) return;
  // Steps taken 3 flips after the previous group are written behind "wait 3".
  script_ += "wait " + std::to_string(flips() - last_group_flip_) + "\n";
  last_group_flip_ = flips();
  for (const ScriptStep& step : pending_) {
    apply_step(step);
    // held_ holds each key once, whatever the number of Down steps, so a focus loss queues one Up
    // per key.
    if (step.kind == ScriptStep::Kind::Down && std::find(held_.begin(), held_.end(), step.key) == held_.end())
      held_.push_back(step.key);
    if (step.kind == ScriptStep::Kind::Up) held_.erase(std::remove(held_.begin(), held_.end(), step.key), held_.end());
    script_ += script_line(step);
  }
  pending_.clear();
}

}  // namespace platform
