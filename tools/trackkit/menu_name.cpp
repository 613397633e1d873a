/*
 * Checks a --name for a track. The name is converted to Latin-1, measured in pixels with the font
 * the game's menu loads, and refused when wider than the panel's room. Conversion failures and
 * overlong names both become UsageErrors prefixed with "--name:".
 */
#include "trackkit/menu_name.h"

#include <filesystem>
#include <stdexcept>

#include "common/arguments.h"

#include "game/shell/startup.h"
#include "pictures/glyphs.h"
#include "platform/utf8_path.h"
#include "platform/warn.h"
#include "trackkit/latin1_names.h"

using namespace game;

namespace trackkit {

int menu_name_width(const std::string& maps_dir, const std::string& latin1_name) {
  // The font lies in the game folder that holds maps_dir, reached through "..".
  const std::string font_file =
      platform::utf8_string(platform::utf8_path(maps_dir) / ".." / platform::utf8_path(kTextFontFile));
  // The game's own fallback: the built-in font where the menu's font cannot be used.
  pictures::RasterisedFont font = pictures::rasterise_font_file("Font", font_file, kSmallTextSize);
  // A font that cannot be rasterised gives a warning, and the built-in font at the same size is
  // used, so a width is always measured.
  if (!font.ok) {
    platform::warn(font_file + ": " + font.problem + "; using the built-in font instead");
    font = pictures::rasterise_builtin_font("Font", kSmallTextSize);
  }
  std::u16string name;
  // Casting through unsigned char makes 0xE9 become U+00E9 rather than a sign-extended value;
  // Latin-1 bytes equal the first 256 code points.
  for (const char c : latin1_name) name += char16_t(static_cast<unsigned char>(c));
  return pictures::text_width(font.glyphs, name);
}

std::string menu_name_argument(const std::string& maps_dir, const std::string& utf8_name) {
  std::string latin1;
  try {
    latin1 = latin1_from_utf8(utf8_name);
  } catch (const std::invalid_argument& error) {
    throw arguments::UsageError(std::string("--name: ") + error.what());
  }
  const int width = menu_name_width(maps_dir, latin1);
  // A name exactly kMenuNameRoom pixels wide still fits.
  if (width > kMenuNameRoom)
    throw arguments::UsageError("--name: \"" + utf8_name + "\" is " + std::to_string(width) +
                                " pixels wide in the menu, which has room for " + std::to_string(kMenuNameRoom));
  return latin1;
}

}  // namespace trackkit
