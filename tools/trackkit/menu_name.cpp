#include "trackkit/menu_name.h"

#include <filesystem>

#include "game/shell/startup.h"
#include "platform/fonts.h"
#include "platform/headless_platform.h"

using namespace game;

namespace trackkit {

int menu_name_width(const std::string& maps_dir, const std::string& latin1_name) {
  platform::HeadlessPlatform platform(false);
  const std::string font_file = (std::filesystem::path(maps_dir) / ".." / kTextFontFile).string();
  const platform::FontPtr font = platform.load_font("Font", font_file, kSmallTextSize);
  std::u16string name;
  for (const char c : latin1_name) name += char16_t(static_cast<unsigned char>(c));
  return platform::text_width(*font, name);
}

}  // namespace trackkit
