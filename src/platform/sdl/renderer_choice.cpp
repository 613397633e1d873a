/*
 * Decides between SDL's software and accelerated renderer from signs read without starting a
 * graphics driver. choose_renderer checks in order: an SDL_RENDER_DRIVER value decides (software
 * only when it is "software"), then a known Windows primary adapter. On Linux,
 * LIBGL_ALWAYS_SOFTWARE other than "0" forces software, and a renderD entry in /dev/dri means a
 * GPU. machine_signs fills the signs per platform through preprocessor branches.
 */
#include "platform/sdl/renderer_choice.h"

#include <cstdlib>
#include <filesystem>

#if defined(_WIN32)
#include <dxgi.h>
#include <windows.h>
#endif

namespace platform {

RendererChoice choose_renderer(const MachineSigns& signs) {
  if (!signs.render_driver_hint.empty())
    return {signs.render_driver_hint == "software", "SDL_RENDER_DRIVER=" + signs.render_driver_hint};
  if (!signs.windows_adapter.empty()) {
    if (signs.windows_adapter_software) return {true, signs.windows_adapter + " draws on the CPU"};
    return {false, "display adapter " + signs.windows_adapter};
  }
  // Reached on systems other than Linux, including Windows when the adapter could not be read.
  if (!signs.gpu_signs_apply) return {false, "the system's own accelerated drawing, Direct3D or Metal"};
  if (!signs.libgl_always_software.empty() && signs.libgl_always_software != "0")
    return {true, "LIBGL_ALWAYS_SOFTWARE is set"};
  // Any one renderD entry suffices, so the directory's order does not matter.
  for (const std::string& name : signs.dri_entries)
    if (name.starts_with("renderD")) return {false, "GPU render node /dev/dri/" + name};
  return {true, "no GPU render node in /dev/dri"};
}

namespace {

// Unset and set-but-empty both give an empty string.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

#if defined(_WIN32)
// The adapter Direct3D draws on by default. Without a display driver of its own a
// machine has only the basic render driver, which Direct3D runs on the CPU.
void read_primary_adapter(MachineSigns& signs) {
  IDXGIFactory1* factory = nullptr;
  // On failure windows_adapter stays empty and choose_renderer falls through to the later checks.
  if (FAILED(CreateDXGIFactory1(__uuidof(IDXGIFactory1), reinterpret_cast<void**>(&factory)))) return;
  IDXGIAdapter1* adapter = nullptr;
  // Adapter 0 is the one the primary desktop output belongs to.
  if (SUCCEEDED(factory->EnumAdapters1(0, &adapter))) {
    DXGI_ADAPTER_DESC1 description{};
    if (SUCCEEDED(adapter->GetDesc1(&description))) {
      char name[128]{};
      WideCharToMultiByte(CP_UTF8, 0, description.Description, -1, name, sizeof name - 1, nullptr, nullptr);
      constexpr UINT kMicrosoft = 0x1414, kBasicRenderDriver = 0x8c;
      signs.windows_adapter = name[0] ? name : "an unnamed adapter";
      // The software flag, or the kMicrosoft and kBasicRenderDriver vendor and device pair, marks
      // an adapter that rasterises on the CPU.
      signs.windows_adapter_software =
          (description.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) != 0 ||
          (description.VendorId == kMicrosoft && description.DeviceId == kBasicRenderDriver);
    }
    adapter->Release();
  }
  factory->Release();
}
#endif

}  // namespace

MachineSigns machine_signs() {
  MachineSigns signs;
  signs.render_driver_hint = environment("SDL_RENDER_DRIVER");
#if defined(__linux__)
  // Mesa's OpenGL drivers for a real GPU open its render node; without one they fall back to llvmpipe.
  signs.gpu_signs_apply = true;
  signs.libgl_always_software = environment("LIBGL_ALWAYS_SOFTWARE");
  // The error code keeps a missing /dev/dri from throwing; the loop then adds nothing, which
  // choose_renderer reads as no GPU.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    signs.dri_entries.push_back(entry.path().filename().string());
#elif defined(_WIN32)
  read_primary_adapter(signs);
#endif
  return signs;
}

}  // namespace platform
