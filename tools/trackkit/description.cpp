/*
 * Reads a track description, a line-based text file of keys and values, into a Description.
 * entries splits the file into numbered entries, dropping a leading UTF-8 mark, everything after
 * '#', and blank lines; Reader turns an entry's values into checked numbers, corners, headings,
 * colour channels and file paths. read_description dispatches on each key and enforces one start,
 * exactly three squares, the barrier limit, and a filler colour or a filler picture but not both.
 * The first bad line ends reading with a FileError naming the file and line.
 */
#include "trackkit/description.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <type_traits>
#include <vector>

#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"

using namespace game;

namespace trackkit {
namespace {

struct Entry {
  // The line's number in the file, counting from 1, quoted in every problem.
  int line = 0;
  std::string key;
  std::vector<std::string> values;
  // Kept beside the split values because splitting on whitespace would break a file name that
  // contains spaces.
  std::string rest;  // everything after the key, for file names with spaces
};

std::string trimmed(const std::string& text) {
  // Only spaces and tabs are trimmed; a line of nothing but blanks gives "".
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

class Reader {
 public:
  explicit Reader(std::string path) : path_(std::move(path)) {}

  [[noreturn]] void fail(const Entry& entry, const std::string& problem) const {
    // Every problem is thrown as a FileError on the description's path, as "line N: ...".
    throw platform::FileError(path_, "line " + std::to_string(entry.line) + ": " + problem);
  }

  void expect_values(const Entry& entry, std::size_t count, const char* form) const {
    if (entry.values.size() != count) fail(entry, "\"" + entry.key + "\" takes " + form);
  }

  template <typename Number>
  Number number(const Entry& entry, std::size_t index) const {
    const std::string& text = entry.values[index];
    Number value{};
    // from_chars must use up the whole text: "12.5" read as a whole number stops at '.', so it
    // fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes "inf" and "nan" as floats; no position or heading can use them.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(value)))
      fail(entry, "\"" + text + "\" is not a " + (std::is_integral_v<Number> ? "whole number" : "number"));
    return value;
  }

  template <typename Number>
  Number position(const Entry& entry, std::size_t index) const {
    // The same bound holds on both sides of the picture, for whole numbers and floats alike.
    const Number value = number<Number>(entry, index);
    if (value < -kFarthest || value > kFarthest)
      fail(entry,
           "\"" + entry.values[index] + "\" is farther than " + std::to_string(kFarthest) + " pixels from the picture");
    return value;
  }

  game::Corner corner(const Entry& entry) const {
    expect_values(entry, 2, "X Y");
    return {position<int>(entry, 0), position<int>(entry, 1)};
  }

  // A shared description must not make the kit read files elsewhere on the machine.
  std::string file(const Entry& entry) const {
    if (entry.rest.empty()) fail(entry, "\"" + entry.key + "\" takes a file name");
    const std::filesystem::path name = platform::utf8_path(entry.rest);
    const bool leaves_folder =
        name.has_root_path() || std::any_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; });
    if (leaves_folder) fail(entry, "\"" + entry.rest + "\" is not a file in the description's folder");
    return platform::utf8_string(platform::utf8_path(path_).parent_path() / name);
  }

  float heading(const Entry& entry, std::size_t index) const {
    const float value = number<float>(entry, index);
    // 360 itself is refused, so 0 and 360 cannot both stand for the same heading; 359.99 passes.
    if (value < 0 || value >= 360) fail(entry, "the heading is 0 ... 359.99 degrees");
    return value;
  }

  std::uint8_t channel(const Entry& entry, std::size_t index) const {
    // Read as an int first, so 256 or -1 is reported rather than wrapping in the byte.
    const int value = number<int>(entry, index);
    if (value < 0 || value > 255) fail(entry, "colour values are 0 ... 255");
    return std::uint8_t(value);
  }

 private:
  std::string path_;
};

std::vector<Entry> entries(const std::string& path) {
  platform::ReadStream in = platform::ReadStream::open(path);
  std::vector<Entry> out;
  // The counter goes up on every line, blank and comment lines included, so numbers in messages
  // match the line numbers an editor shows.
  for (int number = 1; !in.at_end(); ++number) {
    std::string line = low_bytes(in.read_line());
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // an editor's UTF-8 mark
    // A '#' anywhere starts a comment, so a file name given here cannot contain '#'.
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    Entry entry;
    entry.line = number;
    std::istringstream words(line);
    words >> entry.key;
    for (std::string word; words >> word;) entry.values.push_back(word);
    // Everything after the key, trimmed, as one string.
    entry.rest = trimmed(line.substr(entry.key.size()));
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

Description read_description(const std::string& path) {
  const Reader reader(path);
  Description description;
  bool has_start = false;
  // Counts the squares read so far and indexes both square_lines and layout.squares; the check
  // before each write keeps the index inside the array.
  std::size_t squares = 0;
  for (const Entry& entry : entries(path)) {
    if (entry.key == "start") {
      if (has_start) reader.fail(entry, "a second \"start\"");
      reader.expect_values(entry, 3, "X Y HEADING");
      description.layout.start_x = reader.position<float>(entry, 0);
      description.layout.start_y = reader.position<float>(entry, 1);
      description.layout.start_heading = reader.heading(entry, 2);
      description.start_line = entry.line;
      has_start = true;
    } else if (entry.key == "square") {
      // The full count is only known after the last line, so too few squares are reported after
      // the loop, not here.
      if (squares == description.layout.squares.size()) reader.fail(entry, "a fourth \"square\"; a track has three");
      description.square_lines[squares] = entry.line;
      description.layout.squares[squares++] = reader.corner(entry);
    } else if (entry.key == "barrier") {
      if (description.layout.barriers.size() == std::size_t(game::kMostBarriers))
        reader.fail(entry, "more than " + std::to_string(game::kMostBarriers) + " barriers");
      description.layout.barriers.push_back(reader.corner(entry));
      description.barrier_lines.push_back(entry.line);
    } else if (entry.key == "filler-colour") {
      reader.expect_values(entry, 3, "R G B");
      description.filler_colour = {reader.channel(entry, 0), reader.channel(entry, 1), reader.channel(entry, 2)};
    } else if (entry.key == "filler-picture") {
      description.filler_picture = reader.file(entry);
    } else if (entry.key == "barrier-picture") {
      description.barrier_picture = reader.file(entry);
    } else {
      reader.fail(entry, "unknown key \"" + entry.key +
                             "\" (start, square, barrier, filler-colour, filler-picture, barrier-picture)");
    }
  }
  // Required entries can only be checked once the whole file has been read, so these problems
  // carry no line number.
  if (!has_start) throw platform::FileError(path, "no \"start X Y HEADING\" line");
  if (squares != description.layout.squares.size())
    throw platform::FileError(path, std::to_string(squares) + " \"square\" lines; a track needs three");
  // Both fillers at once is refused; neither is allowed, leaving the colour empty and the picture
  // path "".
  if (description.filler_colour && !description.filler_picture.empty())
    throw platform::FileError(path, "both a filler colour and a filler picture; give one");
  return description;
}

}  // namespace trackkit
