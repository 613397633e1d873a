#pragma once
// Which of SDL's renderers the window draws with. Where the machine has no GPU, SDL's
// accelerated renderer is a software rasteriser behind OpenGL (Mesa's llvmpipe) or
// Direct3D (Windows' basic render driver): loading it and compiling its shaders costs
// about 130 ms at start, and it presents and paces worse than SDL's own software
// renderer. Deciding must not open OpenGL just to ask.
#include <string>
#include <vector>

namespace platform {

// What the machine shows without starting a driver.
struct MachineSigns {
  std::string render_driver_hint;         // SDL_RENDER_DRIVER, which SDL obeys anyway
  std::string libgl_always_software;      // LIBGL_ALWAYS_SOFTWARE: Mesa rasterises on the CPU
  std::vector<std::string> dri_entries;   // names in /dev/dri (Linux); renderD* is a GPU's render node
  bool gpu_signs_apply = false;           // Linux: the two above tell whether a GPU draws
  std::string windows_adapter;            // Windows: the primary display adapter, empty if unknown
  bool windows_adapter_software = false;  // Windows: it rasterises on the CPU (WARP)
};

struct RendererChoice {
  bool software = false;
  std::string reason;  // for the one line on standard error
};

RendererChoice choose_renderer(const MachineSigns& signs);

// This machine's signs, read from the environment and the device folder.
MachineSigns machine_signs();

}  // namespace platform
