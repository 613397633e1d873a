#pragma once
// Text for the window's fonts, which hold ISO 8859-1: UTF-8 decoded, every character
// past it (or a broken byte) shown as "?", so any path or message can be shown.
#include <string>
#include <string_view>

namespace editor {

std::u16string screen_text(std::string_view utf8);

}  // namespace editor
