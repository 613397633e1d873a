#include "platform/sdl/renderer_choice.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

RendererChoice choose_renderer(const MachineSigns& signs) {
  if (!signs.render_driver_hint.empty())
    return {signs.render_driver_hint == "software", "SDL_RENDER_DRIVER=" + signs.render_driver_hint};
  if (!signs.gpu_signs_apply) return {false, "the system's own accelerated drawing, Direct3D or Metal"};
  if (!signs.libgl_always_software.empty() && signs.libgl_always_software != "0")
    return {true, "LIBGL_ALWAYS_SOFTWARE is set"};
  for (const std::string& name : signs.dri_entries)
    if (name.starts_with("renderD")) return {false, "GPU render node /dev/dri/" + name};
  return {true, "no GPU render node in /dev/dri"};
}

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

MachineSigns machine_signs() {
  MachineSigns signs;
  signs.render_driver_hint = environment("SDL_RENDER_DRIVER");
#if defined(__linux__)
  // Mesa's OpenGL drivers for a real GPU open its render node; without one they fall back to llvmpipe.
  signs.gpu_signs_apply = true;
  signs.libgl_always_software = environment("LIBGL_ALWAYS_SOFTWARE");
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    signs.dri_entries.push_back(entry.path().filename().string());
#endif
  return signs;
}

}  // namespace platform
