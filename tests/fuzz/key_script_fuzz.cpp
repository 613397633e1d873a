// A key script for the replay runner: parsed, then played against the platform's key
// queries for a few hundred flips.
#include "fuzz/fuzz_game.h"
#include "platform/key_script.h"
#include "platform/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<platform::ScriptGroup> groups;
  try {
    groups = platform::parse_key_script(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const platform::ScriptError&) {
    return 0;
  }
  platform::HeadlessPlatform p(false);
  p.open_window();
  p.set_script(std::move(groups));
  for (int frame = 0; frame < 300 && !p.script_done(); ++frame) {
    p.key_down(platform::key::kUp);
    p.key_hit(platform::key::kEscape);
    if (frame % 50 == 49) p.wait_key();
    p.close_requested();
    p.flip();
    p.wait_tick();
  }
  return 0;
}
