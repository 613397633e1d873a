// What both platform builds share: the drawing state and operations on an
// SDL_Renderer, pictures and fonts as textures, keyboard queries and the flip limiter.
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <future>

#include "pictures/picture_batch.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/on_frame.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/texture.h"
#include "platform/test_hooks.h"
#include "platform/warn.h"

namespace platform {

using namespace pictures;

Image::Image() = default;
Image::~Image() = default;

// release_renderer drops the held font before the renderer, because the font's atlas is a texture
// of that renderer.
Platform::~Platform() { release_renderer(); }

void Platform::attach_renderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = std::move(renderer);
  // With blending on the renderer itself, fills and ovals take the current alpha as well, not only
  // textures.
  SDL_SetRenderDrawBlendMode(renderer_->sdl, SDL_BLENDMODE_BLEND);
}

namespace {
// A variable rather than the constant, so tests can lower the limit; make_image compares against
// this value.
std::size_t picture_budget = Platform::kPictureBudget;  // see test_hooks::set_picture_budget
}  // namespace

void test_hooks::set_picture_budget(std::size_t bytes) { picture_budget = bytes; }

void Platform::release_renderer() {
  // The font goes first: its atlas texture must be destroyed while the renderer that made it still
  // exists.
  font_.reset();
  renderer_.reset();
}

// ---- Window and pacing ----

void Platform::catch_up_input() {
  // Due script steps are applied before events are pumped, so a scripted input is seen by the very
  // query that made it due.
  before_key_query();
  pump_events();
}

bool Platform::close_requested() {
  catch_up_input();
  // A close request is cleared once it has been read, but termination stays raised, so every later
  // query reports it again.
  const bool requested = close_request_ || terminating_;
  close_request_ = false;
  return requested;
}

void Platform::create_timer(int ticks_per_second) { record_setup(format("create_timer %d", ticks_per_second)); }

void Platform::flip() {
  // SDL keeps the frame's drawing queued until the present; done before the wait, the
  // present only shows it, and the frames reach the screen evenly however long drawing took.
  if (renderer_) SDL_RenderFlush(renderer_->sdl);
  // In the headless build sleep_until just sets the clock to `due`, so the virtual time jumps by
  // the pacing schedule.
  const int due = pacer_.next_flip(millisecs());
  if (due > millisecs()) sleep_until(due);
  present();
  // The count rises after the present, so the recorder hears 1 for the first frame shown.
  ++flips_;
  if (recorder_) recorder_->flipped(flips_);
}

void Platform::wait_tick() {
  pump_events();
  while (pending_ticks_ == 0) wait_for_events();
  // Reset to zero rather than decremented: three ticks that came during a long frame still make a
  // single return.
  pending_ticks_ = 0;  // missed ticks are not caught up
}

// ---- Drawing state ----

void Platform::set_color(int r, int g, int b) {
  // Clamped here so the Uint8 casts at draw time cannot wrap; for example, 300 is kept as 255 and
  // -5 as 0.
  red_ = std::clamp(r, 0, 255);
  green_ = std::clamp(g, 0, 255);
  blue_ = std::clamp(b, 0, 255);
}

void Platform::set_alpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
void Platform::set_rotation(float degrees) { rotation_ = degrees; }
void Platform::set_font(const FontPtr& font) { font_ = font; }
namespace {
// Rounded to the nearest byte: an alpha of 0.5 gives lround(127.5) = 128.
Uint8 alpha_byte(float alpha) { return Uint8(std::lround(alpha * 255.0f)); }
}  // namespace

void Platform::apply_draw_color() {
  SDL_SetRenderDrawColor(renderer_->sdl, Uint8(red_), Uint8(green_), Uint8(blue_), alpha_byte(alpha_));
}

// ---- Drawing ----

void Platform::cls() {
  // Recording comes before the rasterising check, so a replay that does not draw still records
  // every operation.
  if (recorder_) record_draw(false, "cls");
  if (!rasterising()) return;
  SDL_SetRenderDrawColor(renderer_->sdl, 0, 0, 0, 255);
  SDL_RenderClear(renderer_->sdl);
}

// SDL's software renderer, the reference the headless screenshots come from, drops the
// fraction of every coordinate. Dropped here, a GPU renderer puts each picture on the
// same pixels instead of filtering it between two.
namespace {
SDL_FRect whole_pixels(float x, float y, float w, float h) {
  // trunc drops the fraction towards zero, as the software renderer does: 3.7 becomes 3, and -3.7
  // becomes -3.
  return {std::trunc(x), std::trunc(y), std::trunc(w), std::trunc(h)};
}

// Only what lands on the frame reaches SDL (see on_frame.h): a far rectangle cannot
// overflow its int clipping, and a zoomed picture is stretched only where it is seen.
constexpr Frame kFrame{Platform::kWidth, Platform::kHeight};

void fill(SDL_Renderer* renderer, const SDL_FRect& area) {
  // A rectangle with no part on the frame never reaches SDL.
  if (const std::optional<SDL_FRect> shown = fill_on_frame(area, kFrame)) SDL_RenderFillRectF(renderer, &*shown);
}

void copy(SDL_Renderer* renderer, SDL_Texture* texture, const Copy& whole) {
  if (const std::optional<Copy> shown = copy_on_frame(whole, kFrame))
    SDL_RenderCopyF(renderer, texture, &shown->source, &shown->target);
}
}  // namespace

void Platform::rect(float x, float y, float w, float h) {
  // %.9g prints enough digits to tell any two floats apart in the record.
  if (recorder_) record_draw(false, format("rect %.9g %.9g %.9g %.9g", x, y, w, h));
  if (!rasterising()) return;
  apply_draw_color();
  fill(renderer_->sdl, whole_pixels(x, y, w, h));
}

void Platform::oval(float x, float y, float w, float h) {
  if (recorder_) record_draw(false, format("oval %.9g %.9g %.9g %.9g", x, y, w, h));
  // A rectangle of zero or negative size still reaches cut_fill, but an oval of that size draws
  // nothing.
  if (!rasterising() || w <= 0 || h <= 0) return;
  apply_draw_color();
  // One span per pixel row, sampled at the row's centre: spans never overlap, so a
  // translucent ellipse blends evenly.
  const double centre_x = x + w / 2.0, centre_y = y + h / 2.0;
  const double radius_x = w / 2.0, radius_y = h / 2.0;
  // The rows on the frame only, found in double: a far oval has no int rows.
  const double first_row = std::max(std::floor(double(y)), 0.0);
  // For y = -10 and h = 20, the rows are 0 to ceil(10) - 1 = 9; the rows above the frame are never
  // visited.
  const double last_row = std::min(std::ceil(double(y) + h) - 1, double(kHeight - 1));
  if (!(first_row <= last_row)) return;
  for (int row = int(first_row); row <= last_row; ++row) {
    // Normalised distance of the row's centre from the ellipse's centre. For a 4 x 4 oval at (0,
    // 0), row 0 gives dy = -0.75, half = 1.32, and a span from 1 to 3; row 1 gives dy = -0.25 and
    // a span from 0 to 4.
    const double dy = (row + 0.5 - centre_y) / radius_y;
    if (dy * dy >= 1.0) continue;
    const double half = radius_x * std::sqrt(1.0 - dy * dy);
    const double left = std::round(centre_x - half), right = std::round(centre_x + half);
    // Near the top and bottom, rounding can collapse a span to nothing, and that row is skipped.
    if (right <= left) continue;
    fill(renderer_->sdl, {float(left), float(row), float(right - left), 1.0f});
  }
}

void Platform::draw_image(const Image& image, float x, float y) {
  if (recorder_) record_draw(false, format("image %s %.9g %.9g", image.path.c_str(), x, y));
  blit(image, x, y, 1);
}

void Platform::draw_image_scaled(const Image& image, float x, float y, float scale) {
  if (recorder_) record_draw(false, format("image %s %.9g %.9g scale=%.9g", image.path.c_str(), x, y, scale));
  blit(image, x, y, scale);
}

void Platform::blit(const Image& image, float x, float y, float scale) {
  if (!rasterising() || !image.texture) return;
  SDL_Texture* texture = image.texture->sdl;
  // Colour and alpha mods are set on the texture at every blit, because the same texture is drawn
  // in whatever state each call has.
  SDL_SetTextureColorMod(texture, Uint8(red_), Uint8(green_), Uint8(blue_));
  SDL_SetTextureAlphaMod(texture, alpha_byte(alpha_));
  // The scaled handle lands at (x, y): a 64 x 32 picture with its handle at the centre, drawn at
  // (100, 100) with a scale of 2, gets the target (36, 68, 128, 64).
  const SDL_FRect target = whole_pixels(x - image.handle_x * scale, y - image.handle_y * scale,
                                        float(image.width) * scale, float(image.height) * scale);
  // An unrotated copy is cut to the frame. A rotated copy either goes to SDL whole or, when
  // rotated_copy_fits refuses it, is not drawn at all.
  if (rotation_ == 0.0f) {
    copy(renderer_->sdl, texture, {{0, 0, image.width, image.height}, target});
  } else {
    // SDL takes the rotation centre relative to the target's top-left, which is where the scaled
    // handle lies.
    const SDL_FPoint centre{image.handle_x * scale, image.handle_y * scale};
    if (rotated_copy_fits(target, centre, kFrame))
      SDL_RenderCopyExF(renderer_->sdl, texture, nullptr, &target, double(rotation_), &centre, SDL_FLIP_NONE);
  }
}

void Platform::text(float x, float y, std::u16string_view text) {
  if (recorder_) {
    std::string quoted;
    for (char16_t unit : text) {
      // Quotes and backslashes are escaped so the recorded string can be read back unambiguously.
      if (unit == u'"' || unit == u'\\') quoted += '\\';
      if (unit > 126) {
        char hex[8];
        // Units above 126 are written in hex, with at least two digits: é (0xE9) is recorded as
        // \xE9.
        std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(unit));
        quoted += hex;
      } else {
        quoted += char(unit);
      }
    }
    record_draw(true, format("text %.9g %.9g \"", x, y) + quoted + "\"");
  }
  // Without a font, text is still recorded (as font=none) but nothing is drawn.
  if (!rasterising() || !font_) return;
  SDL_Texture* atlas = font_->atlas->sdl;
  SDL_SetTextureColorMod(atlas, Uint8(red_), Uint8(green_), Uint8(blue_));
  SDL_SetTextureAlphaMod(atlas, alpha_byte(alpha_));
  // y is the top of the line box, so glyphs are placed from a baseline one ascender below it.
  const float baseline = y + float(font_->ascender);
  // For example, two advances of 600 (9.375 px each) put the third glyph at lround(1200 / 64) =
  // 19, where rounding each advance on its own would give 18.
  long pen = 0;  // 26.6 fixed point, so advances add up without rounding drift
  for (char16_t unit : text) {
    // Units past 255 are skipped without moving the pen.
    if (unit > 255) continue;
    const Glyph& glyph = font_->glyphs[unit];
    if (!glyph.present) continue;  // a character the font lacks takes no room
    // A glyph with no width, such as a space, only moves the pen.
    if (glyph.width > 0) {
      const SDL_Rect source{glyph.atlas_x, glyph.atlas_y, glyph.width, glyph.height};
      const SDL_FRect target = whole_pixels(x + float(std::lround(double(pen) / 64.0) + glyph.left),
                                            baseline - float(glyph.top), float(glyph.width), float(glyph.height));
      copy(renderer_->sdl, atlas, {source, target});
    }
    pen += glyph.advance;
  }
}

// ---- Resources ----

ImagePtr Platform::load_image(const std::string& path, int largest_side) {
  // Recorded before decoding, so a file that fails still shows up in the record.
  record_setup("load_image " + path);
  const DecodedPicture picture = decode_masked_picture(path, largest_side);
  return make_image(path, picture.width, picture.height, picture.rgba.get());
}

ImagePtr Platform::image_from(const std::string& name, const Pixels& pixels) {
  record_setup("image_from " + name);
  return make_image(name, pixels.width, pixels.height, pixels.rgba.data());
}

ImagePtr Platform::make_image(const std::string& path, int width, int height, const std::uint8_t* rgba) {
  // Four bytes per pixel: a 1024 x 768 picture counts 3 MiB against the budget.
  const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
  // The check comes before anything is allocated; the message gives the limit in whole MiB.
  if (*picture_bytes_alive_ + bytes > picture_budget)
    throw FileError(path, format("%d x %d pixels; with it the pictures loaded would take more than ", width, height) +
                              std::to_string(picture_budget >> 20) + " MiB");
  // Each picture gives its bytes back when the last holder lets go, even after the platform.
  auto* made = new Image;
  *picture_bytes_alive_ += bytes;
  // The deleter holds its own share of the counter, so the bytes are given back correctly even
  // when an image outlives the platform.
  ImagePtr image(made, [alive = picture_bytes_alive_, bytes](Image* gone) {
    *alive -= bytes;
    delete gone;
  });
  image->width = width;
  image->height = height;
  image->path = path;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_->sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  // Once the counter has been raised, a throw here lets `image` go out of scope, and its deleter
  // gives the bytes back.
  if (!texture) throw FileError(path, std::string("no texture: ") + SDL_GetError());
  image->texture = std::make_unique<Texture>(texture);
  // The source rows are packed: the pitch is width * 4 bytes.
  if (SDL_UpdateTexture(texture, nullptr, rgba, width * 4) != 0)
    throw FileError(path, std::string("no texture: ") + SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return image;
}

namespace {

// A batch's files fetched from the disk together while the first ones decode: after the
// machine has been idle for a while they may no longer be in memory.
std::vector<PictureRequest> with_reads_expected(std::vector<PictureRequest> pictures) {
  // Each file is announced before the batch starts decoding, so all of them can be read from the
  // disk together.
  for (const PictureRequest& picture : pictures) expect_read(picture.path);
  return pictures;
}

}  // namespace

ImageBatch::ImageBatch(Platform& platform, std::vector<PictureRequest> pictures)
    : platform_(platform), decoding_(std::make_unique<PictureBatch>(with_reads_expected(std::move(pictures)))) {}
ImageBatch::ImageBatch(ImageBatch&&) noexcept = default;
ImageBatch::~ImageBatch() = default;

ImagePtr ImageBatch::next() {
  // The path is taken first, so the record names each picture in list order even if its decoding
  // then throws.
  const std::string path = decoding_->next_path();
  platform_.record_setup("load_image " + path);
  const DecodedPicture picture = decoding_->take_next();
  return platform_.make_image(path, picture.width, picture.height, picture.rgba.get());
}

// A font's pixels: the file's, or the built-in font's with the file's problem to tell.
struct FontChoice {
  pictures::RasterisedFont font;
  std::string file_problem;
};

namespace {

FontChoice rasterise_or_fall_back(const FontRequest& request) {
  pictures::RasterisedFont font = pictures::rasterise_font_file(request.name, request.path, request.pixel_height);
  if (font.ok) return {std::move(font), ""};
  // The built-in font stands in, and the file's reason is kept for make_font_of to report.
  return {pictures::rasterise_builtin_font(request.name, request.pixel_height), font.problem};
}

}  // namespace

FontPtr Platform::load_font(const std::string& name, const std::string& path, int pixel_height) {
  const FontRequest request{name, path, pixel_height};
  return make_font_of(request, rasterise_or_fall_back(request));
}

FontPtr Platform::make_font_of(const FontRequest& request, FontChoice&& choice) {
  const std::string& path = request.path;
  record_setup(format("load_font %s %s %d", request.name.c_str(), path.c_str(), request.pixel_height));
  if (choice.file_problem.empty()) {
    // Only a file font that rasterised cleanly is tried here. If its texture fails, the texture's
    // reason becomes the file problem and the built-in font is rasterised in its place.
    if (FontPtr font = make_font(renderer_->sdl, std::move(choice.font))) return font;
    choice.file_problem = choice.font.problem;
    choice.font = pictures::rasterise_builtin_font(request.name, request.pixel_height);
  }
  // Every fallback, from a file problem or from a texture problem, is reported once here.
  warn(path + ": " + choice.file_problem + "; using the built-in font instead");
  FontPtr font = make_font(renderer_->sdl, std::move(choice.font));
  // Only when the built-in font cannot be made either does loading fail.
  if (!font) throw FileError(path, choice.file_problem + ", and the built-in font failed too");
  return font;
}

// One worker for all: FreeType's library must not make faces on two threads at once.
struct FontBatch::Rasterising {
  // A single future for the whole batch: its worker rasterises the fonts one after another.
  std::future<std::vector<FontChoice>> worker;
  // Filled by the first call to next(), which takes the worker's result.
  std::vector<FontChoice> done;
};

FontBatch::FontBatch(Platform& platform, std::vector<FontRequest> fonts)
    : platform_(platform), fonts_(std::move(fonts)), rasterising_(std::make_unique<Rasterising>()) {
  // The worker captures its own copy of the requests, so it never touches fonts_, which moves with
  // the batch.
  rasterising_->worker = std::async(std::launch::async, [fonts = fonts_] {
    std::vector<FontChoice> choices;
    for (const FontRequest& request : fonts) choices.push_back(rasterise_or_fall_back(request));
    return choices;
  });
}
FontBatch::FontBatch(FontBatch&&) noexcept = default;
FontBatch::~FontBatch() = default;

FontPtr FontBatch::next() {
  // The first call blocks until every font is rasterised; get() leaves the future invalid, so
  // later calls read `done` directly.
  if (rasterising_->worker.valid()) rasterising_->done = rasterising_->worker.get();
  const std::size_t index = next_++;
  // at() throws std::out_of_range when next() is called more times than there are fonts.
  return platform_.make_font_of(fonts_.at(index), std::move(rasterising_->done.at(index)));
}

// ---- Keyboard ----

bool Platform::key_down(int code) {
  catch_up_input();
  return keyboard_.down(code);
}

int Platform::key_hit(int code) {
  catch_up_input();
  return keyboard_.take_hits(code);
}

void Platform::flush_keys() {
  // Events are pumped first, so keys that are still pending are flushed too rather than arriving
  // after the flush.
  pump_events();
  keyboard_.flush();
}

int Platform::wait_key() {
  flush_keys();
  // After the flush, only input that is due or arrives from now on can end the wait.
  catch_up_input();
  for (;;) {
    // Checked at each turn of the loop, so a termination raised while waiting returns 0.
    if (terminating_) return 0;
    if (const int code = keyboard_.lowest_hit()) {
      keyboard_.take_hits(code);
      return code;
    }
    on_wait_key_idle();
    // The loop blocks only if the idle hook produced no hit; the headless hook always applies a
    // group or presses Escape.
    if (keyboard_.lowest_hit() == 0) wait_for_events();
  }
}

void Platform::apply_step(const ScriptStep& step) {
  // The keyboard takes its own kinds of step first. Down, Up and Tap therefore reach the switch
  // only as no-ops, which keeps the switch covering every kind.
  if (keyboard_.take_step(step)) return;
  switch (step.kind) {
    case ScriptStep::Kind::Close:
      raise_close_request();
      break;
    case ScriptStep::Kind::Terminate:
      raise_termination();
      break;
    case ScriptStep::Kind::Move:
      mouse_.move(step.x, step.y);
      break;
    case ScriptStep::Kind::Press:
      mouse_.press(step.key);
      break;
    case ScriptStep::Kind::Release:
      mouse_.release(step.key);
      break;
    case ScriptStep::Kind::Wheel:
      mouse_.scroll(step.key);
      break;
    case ScriptStep::Kind::Down:
    case ScriptStep::Kind::Up:
    case ScriptStep::Kind::Tap:
      break;  // the keyboard's, taken above
  }
}

// ---- Mouse ----

int Platform::mouse_x() {
  catch_up_input();
  return mouse_.x();
}

int Platform::mouse_y() {
  catch_up_input();
  return mouse_.y();
}

bool Platform::mouse_down(int button) {
  catch_up_input();
  return mouse_.down(button);
}

int Platform::mouse_hit(int button) {
  catch_up_input();
  return mouse_.take_presses(button);
}

int Platform::mouse_wheel() {
  catch_up_input();
  return mouse_.take_wheel();
}

// ---- Drawing record ----

void Platform::record_setup(const std::string& call) {
  if (recorder_) recorder_->setup(call);
}

void Platform::record_draw(bool with_font, std::string operation) {
  // The drawing state is appended in a fixed order, so two records of the same frames compare line
  // for line.
  operation +=
      format(" color=%d,%d,%d alpha=%.9g rotation=%.9g", red_, green_, blue_, double(alpha_), double(rotation_));
  // Only text names the font; other operations do not depend on it.
  if (with_font) operation += " font=" + (font_ ? font_->name : std::string("none"));
  recorder_->draw(operation);
}

std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  va_list copy;
  va_copy(copy, args);
  // The first call only measures. It consumes a copy of the list, because a va_list cannot be read
  // twice.
  const int size = std::vsnprintf(nullptr, 0, pattern, copy);
  va_end(copy);
  // A negative size, from a format error, gives an empty string.
  std::string text(std::size_t(std::max(size, 0)), '\0');
  // The size + 1 lets vsnprintf write its terminator into the slot that std::string keeps after
  // the data.
  std::vsnprintf(text.data(), text.size() + 1, pattern, args);
  va_end(args);
  return text;
}

}  // namespace platform
