/*
 * Checks choose_renderer against a table of machine signs, each row naming whether a software
 * renderer is expected. on_linux builds signs from the /dev/dri entries, the LIBGL_ALWAYS_SOFTWARE
 * value and the player's render driver hint. on_windows builds them from the adapter name and its
 * software flag. The rows say the software renderer is chosen only where the signs show no GPU
 * would draw, and that the player's hint decides in either direction.
 */
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// One table row: a label for SCOPED_TRACE, the signs handed to choose_renderer, and whether
// software is expected.
struct Case {
  const char* what;
  MachineSigns signs;
  bool software;
};

MachineSigns on_linux(std::vector<std::string> dri_entries, std::string libgl_always_software = "",
                      std::string hint = "") {
  MachineSigns signs;
  // Set so the Linux signs count; the default-constructed MachineSigns row leaves it unset and
  // expects no software renderer.
  signs.gpu_signs_apply = true;
  signs.dri_entries = std::move(dri_entries);
  signs.libgl_always_software = std::move(libgl_always_software);
  signs.render_driver_hint = std::move(hint);
  return signs;
}

// Leaves gpu_signs_apply at its default, so only the adapter fields and the hint describe the
// machine.
MachineSigns on_windows(std::string adapter, bool software, std::string hint = "") {
  MachineSigns signs;
  signs.windows_adapter = std::move(adapter);
  signs.windows_adapter_software = software;
  signs.render_driver_hint = std::move(hint);
  return signs;
}

TEST(RendererChoiceTest, SoftwareOnlyWhereNoGpuWouldDraw) {
  // card0 alone is a display card; the rows treat renderD128, the render node, as the sign of a
  // GPU that draws.
  const std::vector<std::string> gpu{"card0", "renderD128"};
  const std::vector<Case> cases{
      {"no /dev/dri at all", on_linux({}), true},
      {"a display card without a render node", on_linux({"card0", "by-path"}), true},
      {"a render node", on_linux(gpu), false},
      {"Mesa told to rasterise on the CPU", on_linux(gpu, "1"), true},
      {"LIBGL_ALWAYS_SOFTWARE=0 asks for the GPU", on_linux(gpu, "0"), false},
      {"the player asks for software", on_linux(gpu, "", "software"), true},
      {"the player asks for OpenGL without a GPU", on_linux({}, "", "opengl"), false},
      {"no signs to read (macOS, or Windows that names no adapter)", MachineSigns{}, false},
      {"a Windows display adapter", on_windows("NVIDIA GeForce GTX 470", false), false},
      {"Windows' basic render driver (WARP)", on_windows("Microsoft Basic Render Driver", true), true},
      {"the player asks for Direct3D on WARP", on_windows("Microsoft Basic Render Driver", true, "direct3d"), false},
  };
  for (const Case& c : cases) {
    // Labels any failed expectation with the row's description.
    SCOPED_TRACE(c.what);
    const RendererChoice choice = choose_renderer(c.signs);
    EXPECT_EQ(choice.software, c.software);
    // Every choice must explain itself, whichever way it goes.
    EXPECT_FALSE(choice.reason.empty());
  }
}

}  // namespace
}  // namespace platform
