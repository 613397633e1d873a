/*
 * Turns TrueType fonts into glyph atlases for the code units 0 … 255 with FreeType, and measures,
 * wraps and draws single lines of text. A font file's bytes (capped at platform::kLargestFontFile)
 * and the built-in font both go through rasterise, which opens a face on the one shared FreeType
 * library and lets build_atlas render and pack every glyph. Any failure comes back as a
 * RasterisedFont that is not ok and carries the problem text. text_width places glyphs exactly as
 * the atlas is drawn, and wrapped_lines breaks text at spaces by that width. render_text_mask
 * draws straight into a coverage mask with the built-in font and uses no atlas.
 */
#include "pictures/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/file_error.h"
#include "platform/files.h"

namespace pictures {

using platform::FileError;
using platform::read_file;

extern const unsigned char kBuiltinFont[];
extern const std::size_t kBuiltinFontSize;

namespace {

// Made once, on the first call; the static's initialisation runs only once even across threads, so
// a failed start stays nullptr for every later call.
FT_Library freetype() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// The atlas is 1024 pixels wide and at most 4096 high: a forged font with giant glyphs
// must neither write past it nor ask for a texture no renderer can make.
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 4096;

// Whether a glyph of this size still fits, placed after the pen (as build_atlas does).
bool fits_atlas(int width, int height, int pen_x, int pen_y, int row_height) {
  // A glyph on a fresh row starts at x = 1 and needs one free pixel after it, so 1022 pixels is
  // the widest that fits.
  if (width > kAtlasWidth - 2) return false;
  // Must predict the same wrap that build_atlas makes: with pen_x 1000 and width 30, 1031 > 1024,
  // so the glyph goes on the next row.
  const int top = pen_x + width + 1 > kAtlasWidth ? pen_y + row_height + 1 : pen_y;
  return height <= kAtlasHeight - 1 - top;
}

struct Bitmap {
  int width = 0, height = 0;
  std::vector<unsigned char> coverage;
};

// Renders all 256 characters and packs them row by row into one white atlas whose
// alpha is the glyph coverage.
RasterisedFont build_atlas(FT_Face face, const std::string& name, int pixel_height) {
  RasterisedFont font;
  font.glyphs.name = name;
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_height));
  // 26.6 fixed point rounded up to whole pixels: 1000 (15.625 pixels) gives 1063 >> 6 = 16.
  font.glyphs.ascender = int((face->size->metrics.ascender + 63) >> 6);

  std::array<Bitmap, 256> bitmaps;
  int pen_x = 1, pen_y = 1, row_height = 0;
  for (int code = 0; code < 256; ++code) {
    Glyph& glyph = font.glyphs.glyphs[std::size_t(code)];
    // Control codes are skipped; a character index of 0 means the font lacks the character. ISO
    // 8859-1 units equal their Unicode code points, so the code is passed as it is.
    if (code < 32 || FT_Get_Char_Index(face, FT_ULong(code)) == 0) continue;
    if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    // A glyph the atlas cannot hold is left out, as a character the font lacks is.
    if (!fits_atlas(int(slot->bitmap.width), int(slot->bitmap.rows), pen_x, pen_y, row_height)) continue;
    glyph.present = true;
    glyph.advance = slot->advance.x;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(slot->bitmap.width);
    glyph.height = int(slot->bitmap.rows);
    Bitmap& bitmap = bitmaps[std::size_t(code)];
    bitmap.width = glyph.width;
    bitmap.height = glyph.height;
    bitmap.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
    // Copied row by row because a FreeType row is `pitch` bytes long, which may be more than the
    // width.
    for (int y = 0; y < glyph.height; ++y)
      std::copy_n(slot->bitmap.buffer + std::ptrdiff_t(y) * slot->bitmap.pitch, glyph.width,
                  bitmap.coverage.begin() + std::ptrdiff_t(y) * glyph.width);
    // The same wrap test as fits_atlas; if the two drift apart, a glyph judged to fit could land
    // past the atlas.
    if (pen_x + glyph.width + 1 > kAtlasWidth) {
      pen_x = 1;
      pen_y += row_height + 1;
      row_height = 0;
    }
    glyph.atlas_x = pen_x;
    glyph.atlas_y = pen_y;
    pen_x += glyph.width + 1;
    row_height = std::max(row_height, glyph.height);
  }

  font.atlas_width = kAtlasWidth;
  // Only the rows in use plus one spare row below; fits_atlas keeps this at 4096 or less.
  font.atlas_height = pen_y + row_height + 1;
  // Transparent white, so only the alpha channel carries coverage.
  font.atlas.assign(std::size_t(font.atlas_width) * std::size_t(font.atlas_height), 0x00FFFFFFu);
  for (int code = 0; code < 256; ++code) {
    const Glyph& glyph = font.glyphs.glyphs[std::size_t(code)];
    const Bitmap& bitmap = bitmaps[std::size_t(code)];
    for (int y = 0; y < bitmap.height; ++y) {
      std::uint32_t* row = &font.atlas[std::size_t(glyph.atlas_y + y) * std::size_t(kAtlasWidth)];
      for (int x = 0; x < bitmap.width; ++x)
        row[glyph.atlas_x + x] = (std::uint32_t(bitmap.coverage[std::size_t(y * bitmap.width + x)]) << 24) | 0xFFFFFFu;
    }
  }
  font.ok = true;
  return font;
}

RasterisedFont failed(std::string problem) {
  RasterisedFont font;
  font.problem = std::move(problem);
  return font;
}

RasterisedFont rasterise(const std::string& name, const unsigned char* data, std::size_t size, int pixel_height) {
  FT_Library library = freetype();
  if (!library) return failed("the font rasteriser could not start");
  FT_Face face = nullptr;
  // FreeType reads the font from `data` without copying it, so the bytes must outlive the face;
  // they do, since the face is closed before returning.
  if (FT_New_Memory_Face(library, data, FT_Long(size), 0, &face) != 0)
    return failed("not a font file FreeType can read");
  RasterisedFont font = build_atlas(face, name, pixel_height);
  FT_Done_Face(face);
  return font;
}

}  // namespace

RasterisedFont rasterise_font_file(const std::string& name, const std::string& path, int pixel_height) {
  std::string bytes;
  try {
    bytes = read_file(path, platform::kLargestFontFile);
  } catch (const FileError& error) {
    return failed(error.problem());
  }
  return rasterise(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), pixel_height);
}

RasterisedFont rasterise_builtin_font(const std::string& name, int pixel_height) {
  return rasterise(name, kBuiltinFont, kBuiltinFontSize, pixel_height);
}

TextMask render_text_mask(std::string_view latin1, int pixel_height) {
  TextMask mask;
  FT_Face face = nullptr;
  // On failure the mask stays 0 x 0 with no coverage.
  if (!freetype() || FT_New_Memory_Face(freetype(), kBuiltinFont, FT_Long(kBuiltinFontSize), 0, &face) != 0)
    return mask;
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_height));
  const int ascender = int((face->size->metrics.ascender + 63) >> 6);
  mask.height = int((face->size->metrics.height + 63) >> 6);
  long advance = 0;  // 26.6 fixed point
  for (const char c : latin1)
    if (FT_Load_Char(face, FT_ULong(static_cast<unsigned char>(c)), FT_LOAD_DEFAULT) == 0)
      advance += face->glyph->advance.x;
  // The summed advances rounded up, plus two pixels for ink past the last advance; anything still
  // outside is clipped by the bounds check below.
  mask.width = int((advance + 63) >> 6) + 2;
  mask.coverage.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);
  long pen = 0;
  for (const char c : latin1) {
    if (FT_Load_Char(face, FT_ULong(static_cast<unsigned char>(c)), FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const int left = int(std::lround(double(pen) / 64.0)) + slot->bitmap_left;
    for (int y = 0; y < int(slot->bitmap.rows); ++y)
      for (int x = 0; x < int(slot->bitmap.width); ++x) {
        const int tx = left + x, ty = ascender - slot->bitmap_top + y;
        if (tx < 0 || ty < 0 || tx >= mask.width || ty >= mask.height) continue;
        std::uint8_t& to = mask.coverage[std::size_t(ty) * std::size_t(mask.width) + std::size_t(tx)];
        // The larger value wins, so overlapping glyphs never erase each other's coverage.
        to = std::max(to, slot->bitmap.buffer[std::ptrdiff_t(y) * slot->bitmap.pitch + x]);
      }
    pen += slot->advance.x;
  }
  FT_Done_Face(face);
  return mask;
}

std::vector<std::u16string> wrapped_lines(const GlyphSet& font, std::u16string_view text, int width) {
  std::vector<std::u16string> lines(1);
  std::size_t start = 0;
  // Runs once more after the last space, so a trailing space yields an empty last word; empty text
  // gives one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find(u' ', start);
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view word = text.substr(start, end - start);
    std::u16string longer = lines.back().empty() ? std::u16string(word) : lines.back() + u" " + std::u16string(word);
    // A word is moved to a new line only when the current line is not empty, so a word wider than
    // `width` takes a line alone: with "ab cd" and room for "ab" only, "cd" starts the second
    // line.
    if (!lines.back().empty() && text_width(font, longer) > width)
      lines.emplace_back(word);
    else
      lines.back() = std::move(longer);
    start = end + 1;
  }
  return lines;
}

int text_width(const GlyphSet& font, std::u16string_view text) {
  int right = 0;
  long pen = 0;  // placed as Platform::text places each glyph
  for (char16_t unit : text) {
    if (unit > 255 || !font.glyphs[unit].present) continue;
    const Glyph& glyph = font.glyphs[unit];
    // Counts the ink's right edge, not the advance: a glyph without pixels, such as a space, moves
    // the pen but widens nothing.
    if (glyph.width > 0) right = std::max(right, int(std::lround(double(pen) / 64.0)) + glyph.left + glyph.width);
    pen += glyph.advance;
  }
  return right;
}

}  // namespace pictures
