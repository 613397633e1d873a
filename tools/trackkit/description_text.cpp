/*
 * Turns a Description back into the line-per-entry text read_description reads: the start first,
 * then a line for each square and each barrier in layout order, then the optional filler colour
 * and picture lines. Numbers are written so they read back unchanged, and every line ends in "\n".
 */
#include "trackkit/description_text.h"

#include <charconv>
#include <filesystem>

#include "platform/utf8_path.h"

namespace trackkit {
namespace {

// The shortest text that reads back as the same float.
std::string number_text(float value) {
  char text[32];
  // With no format given, to_chars writes the shortest digits that parse back to the same float,
  // and 32 chars hold any float.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string corner_line(const char* key, const game::Corner& corner) {
  return std::string(key) + " " + std::to_string(corner.x) + " " + std::to_string(corner.y) + "\n";
}

}  // namespace

std::string description_text(const Description& description, const std::string& folder) {
  const track_folder::TrackLayout& layout = description.layout;
  std::string text = "start " + number_text(layout.start_x) + " " + number_text(layout.start_y) + " " +
                     number_text(layout.start_heading) + "\n";
  for (const game::Corner& square : layout.squares) text += corner_line("square", square);
  for (const game::Corner& barrier : layout.barriers) text += corner_line("barrier", barrier);
  if (description.filler_colour) {
    const auto& colour = *description.filler_colour;
    text += "filler-colour " + std::to_string(colour[0]) + " " + std::to_string(colour[1]) + " " +
            std::to_string(colour[2]) + "\n";
  }
  // lexically_relative works on the text of the paths alone, without looking at the disk:
  // "tracks/a/ground.png" against "tracks/a" gives "ground.png". An empty folder leaves the path
  // whole, and the generic form writes "/" separators on every system.
  const auto relative = [&](const std::string& path) {
    const std::filesystem::path whole = platform::utf8_path(path);
    const std::u8string text =
        (folder.empty() ? whole : whole.lexically_relative(platform::utf8_path(folder))).generic_u8string();
    return std::string(text.begin(), text.end());
  };
  // An empty path means none or the default, so no line is written and the reader falls back to
  // its own default.
  if (!description.filler_picture.empty()) text += "filler-picture " + relative(description.filler_picture) + "\n";
  if (!description.barrier_picture.empty()) text += "barrier-picture " + relative(description.barrier_picture) + "\n";
  return text;
}

}  // namespace trackkit
