/*
 * Runs the platform on an offscreen ARGB surface drawn by SDL's software renderer, with a clock
 * that moves only through the pacer's sleeps and advance_clock. Input comes from a script of
 * groups: each group waits a number of flips after the previous one was applied, and each key,
 * mouse or close query applies at most one due group. Once the script has run out, every present
 * raises a close request and wait_key is answered with Escape.
 */
#include "platform/sdl/headless_platform.h"

#include <SDL.h>

#include "pictures/pictures.h"
#include "platform/display_error.h"
#include "platform/file_error.h"
#include "platform/keys.h"
#include "platform/sdl/renderer.h"
#include "platform/termination.h"

namespace platform {

using namespace pictures;

HeadlessPlatform::HeadlessPlatform(bool rasterise) : rasterise_(rasterise) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // A failed surface leaves the renderer null, so both failures end up here with SDL's reason.
  if (!renderer_) throw DisplayError(std::string("cannot draw on the offscreen surface: ") + SDL_GetError());
  attach_renderer(std::make_unique<Renderer>(renderer_));
}

HeadlessPlatform::~HeadlessPlatform() {
  // The renderer, and the held font's atlas with it, must go before the surface they draw on is
  // freed; the base destructor's own release then finds nothing left.
  release_renderer();
  SDL_FreeSurface(surface_);
}

void HeadlessPlatform::set_title(const std::string& title) { record_setup("set_title " + title); }

void HeadlessPlatform::open_window() {
  record_setup(format("open_window %d %d", kWidth, kHeight));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  start_pacing();
}

void HeadlessPlatform::hide_pointer() { record_setup("hide_pointer"); }

void HeadlessPlatform::show_pointer() { record_setup("show_pointer"); }

void HeadlessPlatform::set_script(std::vector<ScriptGroup> groups) {
  groups_ = std::move(groups);
  next_group_ = 0;
  // The first group's wait counts from the flip at which the script was set.
  group_due_at_flip_ = flips();
}

void HeadlessPlatform::present() {
  SDL_RenderPresent(renderer_);
  if (script_done()) raise_close_request();  // a finished script closes the window, one request per flip
}

void HeadlessPlatform::pump_events() {
  if (termination_signalled()) raise_termination();
}

void HeadlessPlatform::before_key_query() {
  // A group is due once flips_before flips have passed since the previous group was applied:
  // applied at flip 10, with the next group waiting 3, that group runs at the first query from
  // flip 13 on.
  if (script_done() || flips() < group_due_at_flip_ + groups_[next_group_].flips_before) return;
  apply(groups_[next_group_]);
}

void HeadlessPlatform::on_wait_key_idle() {
  if (script_done()) {
    // wait_key then finds this hit and returns, so a game left waiting after the script ends still
    // moves on.
    keyboard().press(key::kEscape);
    keyboard().release(key::kEscape);
    return;
  }
  apply(groups_[next_group_]);  // waiting for a key passes over the script's waits
}

void HeadlessPlatform::apply(const ScriptGroup& group) {
  ++next_group_;
  // The index moves before the steps run, and the next group's wait counts from this flip.
  group_due_at_flip_ = flips();
  for (const ScriptStep& step : group.steps) apply_step(step);
}

HeadlessPlatform::Rgb HeadlessPlatform::pixel(int x, int y) const {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                    std::ptrdiff_t(y) * surface_->pitch);
  const Uint32 value = row[x];
  // ARGB8888 keeps red in bits 16 to 23, so the word 0xFF102030 reads as (16, 32, 48); the alpha
  // byte is dropped.
  return {int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

void HeadlessPlatform::save_png(const std::string& path) const {
  Pixels picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgb rgb = pixel(x, y);
      std::uint8_t* out = picture.at(x, y);
      out[0] = std::uint8_t(rgb.r);
      out[1] = std::uint8_t(rgb.g);
      out[2] = std::uint8_t(rgb.b);
      out[3] = 255;
    }
  write_png(path, picture);
}

}  // namespace platform
