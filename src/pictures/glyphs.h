#pragma once
// TrueType fonts through FreeType, rasterised once into a glyph atlas for the code units
// 0 ... 255 (one unit is one ISO 8859-1 character). Plain pixels: the platform turns the
// atlas into a texture, the tools measure and draw text without any renderer.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

struct Glyph {
  bool present = false;  // the font has this character; a missing one is skipped
  int atlas_x = 0, atlas_y = 0, width = 0, height = 0;
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline
  long advance = 0;       // 26.6 fixed point
};

// A font's metrics and where each glyph sits in its atlas.
struct GlyphSet {
  std::string name;  // the game's label for the drawing record
  int ascender = 0;  // pixels from the line box's top down to the baseline
  std::array<Glyph, 256> glyphs{};
};

// A font rasterised at one size: its glyphs and the atlas, white pixels whose alpha is the
// glyph coverage (one 0xAARRGGBB word a pixel, top row first). Needs no renderer, so it
// can run on a worker thread.
struct RasterisedFont {
  bool ok = false;
  std::string problem;  // why not ok
  GlyphSet glyphs;
  int atlas_width = 0, atlas_height = 0;
  std::vector<std::uint32_t> atlas;
};

// Rasterises the font file at a pixel em height, anti-aliased. Fails (not ok, with the
// problem) when the file cannot be read or is no font.
RasterisedFont rasterise_font_file(const std::string& name, const std::string& path, int pixel_height);
// The font compiled into the program, for when a font file fails.
RasterisedFont rasterise_builtin_font(const std::string& name, int pixel_height);

// How far right of the drawing position the platform inks `text`, in whole pixels.
int text_width(const GlyphSet& font, std::u16string_view text);

// `text` broken at spaces into lines that ink at most `width` pixels; a word longer than
// a line, such as a path, keeps a line of its own.
std::vector<std::u16string> wrapped_lines(const GlyphSet& font, std::u16string_view text, int width);

// One line of text for the tools' pictures, in the built-in font: the coverage (0 ... 255)
// of each pixel of the line box, `pixel_height` em high. One byte a character (ISO 8859-1).
struct TextMask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, top row first
};
TextMask render_text_mask(std::string_view latin1, int pixel_height);

}  // namespace pictures
