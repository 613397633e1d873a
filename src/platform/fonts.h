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

// Rasterises the font file at a pixel em height, anti-aliased. Returns nullptr when the
// file cannot be read or is no font; `problem` then says why.
FontPtr rasterise_font_file(SDL_Renderer* renderer, const std::string& name, const std::string& path, int pixel_height,
                            std::string& problem);
// The font compiled into the program, for when a font file fails.
FontPtr rasterise_builtin_font(SDL_Renderer* renderer, const std::string& name, int pixel_height);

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
