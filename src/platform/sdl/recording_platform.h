#pragma once
// The game in a real window whose play is written down as a key script that replays it
// exactly on the headless platform. Two things make a window run repeatable: the clock
// is the headless one (it moves only at flips, by the pacing schedule), while the
// flips are still paced in real time; and keys, the close button and a termination take
// effect only where the headless platform applies a script step: at the first key query
// after a flip, or while the game waits for a key.
#include <string>
#include <vector>

#include "platform/key_script.h"
#include "platform/sdl/window_platform.h"

namespace platform {

class RecordingPlatform final : public WindowPlatform {
 public:
  RecordingPlatform();

  int millisecs() override { return clock_; }
  // The script so far: "wait N" before each step group, as parse_key_script reads it.
  const std::string& script() const { return script_; }

 protected:
  void handle(const SDL_Event& event) override;
  void sleep_until(int millis) override;
  void before_key_query() override;
  void on_wait_key_idle() override;

 private:
  void take_pending();  // applies and writes the steps that came in since the last group

  int clock_ = 1000;
  // The real time that belongs to a clock value, moved on when the game falls behind
  // (loading, waiting for a key) so it does not race to catch up.
  unsigned long long real_at_clock_ = 0;
  int clock_at_real_ = 1000;
  bool started_ = false;
  long taken_at_flip_ = -1;  // the flip whose first key query took the pending steps
  long last_group_flip_ = 0;
  std::vector<ScriptStep> pending_;
  std::vector<int> held_;  // keys down as the game sees them
  std::string script_;
};

}  // namespace platform
