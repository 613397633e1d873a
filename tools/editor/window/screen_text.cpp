/*
 * Decodes UTF-8 character by character, keeping ASCII and code points 0xA0 to 0xFF as they are and
 * writing '?' for everything else, including ill-formed bytes.
 */
#include "editor/window/screen_text.h"

#include "trackkit/latin1_names.h"

namespace editor {

std::u16string screen_text(std::string_view utf8) {
  std::u16string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const trackkit::Utf8Char read = trackkit::utf8_char_at(utf8, i);
    const bool shown = read.well_formed && (read.length == 1 || (read.code >= 0xA0 && read.code <= 0xFF));
    text += shown ? char16_t(read.code) : u'?';
    i += read.length;
  }
  return text;
}

}  // namespace editor
