#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct Case {
  const char* what;
  MachineSigns signs;
  bool software;
};

TEST(RendererChoiceTest, SoftwareOnlyWhereNoGpuWouldDraw) {
  const std::vector<std::string> gpu{"card0", "renderD128"};
  const std::vector<Case> cases{
      {"no /dev/dri at all", {"", "", {}, true}, true},
      {"a display card without a render node", {"", "", {"card0", "by-path"}, true}, true},
      {"a render node", {"", "", gpu, true}, false},
      {"Mesa told to rasterise on the CPU", {"", "1", gpu, true}, true},
      {"LIBGL_ALWAYS_SOFTWARE=0 asks for the GPU", {"", "0", gpu, true}, false},
      {"the player asks for software", {"software", "", gpu, true}, true},
      {"the player asks for OpenGL without a GPU", {"opengl", "", {}, true}, false},
      {"no GPU signs to read (Windows)", {"", "", {}, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RendererChoice choice = choose_renderer(c.signs);
    EXPECT_EQ(choice.software, c.software);
    EXPECT_FALSE(choice.reason.empty());
  }
}

}  // namespace
}  // namespace platform
