#pragma once
// TrueType fonts through FreeType, rasterised once at load into a glyph atlas for the
// code units 0 ... 255 (one unit is one ISO 8859-1 character).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_ptr.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

struct Texture;  // the platform's own, in texture.h

struct Glyph {
  bool present = false;  // the font has this character; a missing one is skipped
  int atlas_x = 0, atlas_y = 0, width = 0, height = 0;
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline
  long advance = 0;       // 26.6 fixed point
};

struct FontFace {
  std::string name;  // the game's label for the drawing record
  int ascender = 0;  // pixels from the line box's top down to the baseline
  std::array<Glyph, 256> glyphs{};
  std::unique_ptr<Texture> atlas;

  FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();
};

// A font rasterised into its atlas's pixels. That needs no renderer, so it can run on a
// worker thread; make_font then makes the atlas texture on the renderer's thread.
struct FontPixels {
  std::shared_ptr<FontFace> face;  // metrics and glyphs, no atlas texture yet; nullptr on failure
  std::shared_ptr<SDL_Surface> atlas;
  std::string problem;  // why face is nullptr
};

// Rasterises the font file at a pixel em height, anti-aliased. Fails (a null face and the
// problem) when the file cannot be read or is no font.
FontPixels rasterise_font_file(const std::string& name, const std::string& path, int pixel_height);
// The font compiled into the program, for when a font file fails.
FontPixels rasterise_builtin_font(const std::string& name, int pixel_height);
// The font with its atlas on the renderer; nullptr when that fails, `pixels.problem` then says why.
FontPtr make_font(SDL_Renderer* renderer, FontPixels&& pixels);

// How far right of the drawing position Platform::text inks `text`, in whole pixels.
int text_width(const FontFace& font, std::u16string_view text);

// One line of text for the tools' pictures, in the built-in font: the coverage (0 ... 255)
// of each pixel of the line box, `pixel_height` em high. One byte a character (ISO 8859-1).
struct TextMask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, top row first
};
TextMask render_text_mask(std::string_view latin1, int pixel_height);

}  // namespace platform
