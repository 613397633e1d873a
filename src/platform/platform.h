#pragma once
// The game's whole view of the machine: window and frame pacing, drawing with a
// persistent state, fonts, pictures, keyboard and clock. Two builds share this class:
// WindowPlatform (an SDL2 window) and HeadlessPlatform (an offscreen surface, a virtual
// clock and scripted keys), both in sdl/ below this folder, the only code that includes
// SDL2. FreeType, libpng and libjpeg are behind the picture library in src/pictures.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/pictures.h"

namespace pictures {
class PictureBatch;
}
#include "platform/font_ptr.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pacing.h"

namespace platform {

struct Texture;   // the platform's own, in sdl/texture.h
struct Renderer;  // the platform's own, in sdl/renderer.h
// A decoded picture on the drawing surface. The handle is the point placed at the
// drawing position and the centre of rotation.
struct Image {
  int width = 0;
  int height = 0;
  float handle_x = 0;
  float handle_y = 0;
  std::string path;  // as loaded, for messages and the drawing record
  std::unique_ptr<Texture> texture;

  Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();
  void move_handle_to_centre() {
    handle_x = float(width) * 0.5f;
    handle_y = float(height) * 0.5f;
  }
};
using ImagePtr = std::shared_ptr<Image>;

class Platform;

// Pictures decoded ahead on worker threads; next() makes the image of each, in the order
// they were listed, on the thread that calls it.
class ImageBatch {
 public:
  ImageBatch(Platform& platform, std::vector<pictures::PictureRequest> pictures);
  ImageBatch(ImageBatch&&) noexcept;
  ~ImageBatch();
  ImagePtr next();  // throws FileError as load_image does

 private:
  Platform& platform_;
  std::unique_ptr<pictures::PictureBatch> decoding_;
};

struct FontRequest {
  std::string name, path;
  int pixel_height;
};
struct FontChoice;

// Fonts rasterised on a worker thread; next() makes the font of each, in the order they
// were listed, on the thread that calls it, with load_font's fallback.
class FontBatch {
 public:
  FontBatch(Platform& platform, std::vector<FontRequest> fonts);
  FontBatch(FontBatch&&) noexcept;
  ~FontBatch();    // waits for the worker
  FontPtr next();  // throws FileError as load_font does

 private:
  struct Rasterising;
  Platform& platform_;
  std::vector<FontRequest> fonts_;
  std::size_t next_ = 0;
  std::unique_ptr<Rasterising> rasterising_;
};

// Receives every drawing operation as one line of text ("rect 30 400 400 400 color=0,0,0
// alpha=0.5 rotation=0"), every setup call ("load_image data/car.png") and each flip.
class DrawRecorder {
 public:
  virtual ~DrawRecorder() = default;
  virtual void setup(const std::string& /*call*/) {}
  virtual void draw(const std::string& operation) = 0;
  virtual void flipped(long /*flip_number*/) {}
};

// printf into a std::string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

class Platform {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  virtual ~Platform();

  // Window. The close button only raises a request; the query clears it. A termination
  // request (SIGTERM, SIGINT, the session ending) stays: every later query sees it, and
  // wait_key returns 0 at once, so the game saves and ends.
  virtual void set_title(const std::string& title) = 0;
  virtual void open_window() = 0;
  virtual void hide_pointer() = 0;
  virtual void show_pointer() = 0;  // for the tool windows; the game hides it
  bool close_requested();

  // Frame pacing: flip presents the frame and holds the pace of 60 flips a second;
  // wait_tick returns once the 60 Hz tick has come since the previous wait.
  virtual void create_timer(int ticks_per_second);
  void flip();
  void wait_tick();

  // Milliseconds since the program started, from 1000 on (never 0 once a race can run).
  virtual int millisecs() = 0;

  // Drawing state, kept across calls and frames.
  void set_color(int r, int g, int b);
  void set_alpha(float alpha);
  void set_rotation(float degrees);  // clockwise, about the drawn item's handle
  void set_font(const FontPtr& font);

  // Drawing, all in the current state.
  void cls();
  void rect(float x, float y, float w, float h);
  void oval(float x, float y, float w, float h);
  void draw_image(const Image& image, float x, float y);
  void text(float x, float y, std::u16string_view text);  // (x, y): top-left of the line box
  // `scale` times the image's size, its handle too (for the tool windows).
  void draw_image_scaled(const Image& image, float x, float y, float scale);

  // Resources. load_image throws FileError, also for a picture wider or higher than
  // `largest_side` and for one that would take the pictures alive past kPictureBudget
  // bytes; load_font falls back to the built-in font (and says so on standard error)
  // when the file cannot be used. `name` labels the font in the drawing record.
  static constexpr std::size_t kPictureBudget = std::size_t(768) << 20;
  ImagePtr load_image(const std::string& path, int largest_side);
  // Many pictures at once, decoded on all cores, each checked as load_image does; take
  // them with next(), in order.
  ImageBatch load_images(std::vector<pictures::PictureRequest> pictures) {
    return ImageBatch(*this, std::move(pictures));
  }
  // A picture already in memory (the editor's, joined from a track's tiles), its pixels as
  // they are (mask them first: pictures::apply_mask_rule), checked as load_image checks
  // it. `name` stands for the path in messages and the drawing record.
  ImagePtr image_from(const std::string& name, const pictures::Pixels& pixels);
  FontPtr load_font(const std::string& name, const std::string& path, int pixel_height);
  // Many fonts at once, rasterised on a worker (no renderer needed until next()).
  FontBatch load_fonts(std::vector<FontRequest> fonts) { return FontBatch(*this, std::move(fonts)); }

  // Keyboard by Windows virtual key codes 1 ... 255.
  bool key_down(int code);
  int key_hit(int code);
  void flush_keys();
  int wait_key();  // flushes, then waits for any key; returns the code whose hit it took, or 0

  // Mouse (see mouse.h); like the keys, queried once a frame.
  int mouse_x();
  int mouse_y();
  bool mouse_down(int button);
  int mouse_hit(int button);  // presses since the last query of this button
  int mouse_wheel();          // clicks since the last query; positive away from the user

  void set_recorder(DrawRecorder* recorder) { recorder_ = recorder; }
  long flips() const { return flips_; }

 protected:
  // What differs between the window and the headless build.
  virtual void pump_events() = 0;            // handle pending events (keys, close, ticks)
  virtual void wait_for_events() = 0;        // block until an event arrives, then pump
  virtual void sleep_until(int millis) = 0;  // for the flip limiter
  virtual void present() = 0;
  virtual void before_key_query() {}
  virtual void on_wait_key_idle() {}  // wait_key found no key: get more input
  virtual bool rasterising() const { return true; }

  // The platform owns the attached renderer. Each build calls release_renderer first
  // in its destructor, before it takes down what the renderer draws on: the held font's
  // atlas must go while its renderer still exists.
  void attach_renderer(std::unique_ptr<Renderer> renderer);
  void release_renderer();
  void tick_arrived() { ++pending_ticks_; }
  void start_pacing() { pacer_.start(millisecs()); }
  void record_setup(const std::string& call);
  void raise_close_request() { close_request_ = true; }
  void raise_termination() { terminating_ = true; }
  Keyboard& keyboard() { return keyboard_; }
  Mouse& mouse() { return mouse_; }
  void apply_step(const ScriptStep& step);  // a script's step, or an event a recording takes

 private:
  friend class ImageBatch;
  friend class FontBatch;
  FontPtr make_font_of(const FontRequest& request, FontChoice&& choice);  // the atlas, on this thread
  // The texture of `width` x `height` RGBA pixels, on this thread; the pixels are copied.
  ImagePtr make_image(const std::string& path, int width, int height, const std::uint8_t* rgba);
  void apply_draw_color();
  void catch_up_input();  // what a key, mouse or close query reads first: the script's steps due, then events
  void blit(const Image& image, float x, float y, float scale);
  void record_draw(bool with_font, std::string operation);

  std::unique_ptr<Renderer> renderer_;
  Keyboard keyboard_;
  Mouse mouse_;
  Pacer pacer_;
  int pending_ticks_ = 0;
  bool close_request_ = false;
  bool terminating_ = false;
  long flips_ = 0;

  int red_ = 255, green_ = 255, blue_ = 255;
  float alpha_ = 1;
  float rotation_ = 0;
  FontPtr font_;
  DrawRecorder* recorder_ = nullptr;
  // The bytes of every picture alive, for the budget.
  std::shared_ptr<std::size_t> picture_bytes_alive_ = std::make_shared<std::size_t>(0);
};

}  // namespace platform
