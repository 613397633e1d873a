#include "platform/sdl/no_display_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A set variable means a display was there: the message must not claim none was set, and
// names what was set so the player can see which display failed.
TEST(NoDisplayMessageTest, NamesWhatIsSetAndNeverDeniesIt) {
  struct Case {
    const char* display;
    const char* wayland_display;
    std::string names;
  };
  const std::vector<Case> cases{
      {nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {":0", nullptr, "DISPLAY=:0 is set"},
      {nullptr, "wayland-0", "WAYLAND_DISPLAY=wayland-0 is set"},
      {":1", "wayland-1", "DISPLAY=:1, WAYLAND_DISPLAY=wayland-1 is set"},
  };
  for (const Case& c : cases) {
    const std::string message = no_display_message(c.display, c.wayland_display);
    SCOPED_TRACE(message);
    EXPECT_NE(message.find(c.names), std::string::npos);
    const bool any_set = (c.display && *c.display) || (c.wayland_display && *c.wayland_display);
    EXPECT_EQ(message.find("neither DISPLAY nor WAYLAND_DISPLAY") != std::string::npos, !any_set);
    EXPECT_EQ(message.find("libX11") != std::string::npos, any_set);
  }
}

}  // namespace
}  // namespace platform
