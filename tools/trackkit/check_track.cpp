// One track folder, file by file, in the order the game loads them.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "game/race/cipher.h"
#include "game/state/picture_sizes.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "platform/utf8_path.h"
#include "track_folder/track_folder.h"
#include "trackkit/check.h"
#include "trackkit/number_text.h"
#include "trackkit/on_picture.h"
#include "trackkit/text_lines.h"

using namespace game;

namespace trackkit {
namespace {

using game::kTileSize;
using game::kWorldOffsetX;
using game::kWorldOffsetY;

// With the game's own limit for this kind of picture, so a file the game refuses is
// reported here too.
void check_picture(const std::string& path, int largest_side, bool tile_sized, std::vector<Problem>& problems) {
  try {
    const pictures::Pixels picture = pictures::decode_picture(path, largest_side);
    if (tile_sized && (picture.width != kTileSize || picture.height != kTileSize))
      problems.push_back({path, 0,
                          std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                              " pixels; tiles are " + track_folder::kTileSizeText});
  } catch (const platform::FileError& error) {
    problems.push_back({error.path(), 0, error.problem()});
  }
}

// data.txt read by position with the game's own number rules; every line that holds no
// clean number, or a value the game cannot use, becomes a problem.
class DataCheck {
 public:
  DataCheck(std::string path, std::vector<std::u16string> lines, std::vector<Problem>& problems)
      : path_(std::move(path)), lines_(std::move(lines)), problems_(problems) {}

  void report(int line, const std::string& what) { problems_.push_back({path_, line, what}); }
  void warn(int line, const std::string& what) { problems_.push_back({path_, line, what, true}); }

  int whole(int line, const std::string& what) {
    const int value = text_to_int(line_at(lines_, line));
    if (!is_whole_number(text(line))) report(line, not_a_number(line, what, "whole number") + std::to_string(value));
    return value;
  }

  double decimal(int line, const std::string& what) {
    const float value = text_to_float(line_at(lines_, line));
    if (!is_decimal_number(text(line)))
      report(line, not_a_number(line, what, "number") + low_bytes(float_to_text(value)));
    return value;
  }

  int in_range(int line, const std::string& what, int most) {
    const int value = whole(line, what);
    if (value < 0 || value > most)
      report(line, what + " " + std::to_string(value) + " is outside 0 ... " + std::to_string(most));
    return value < 0 || value > most ? -1 : value;
  }

  void check_best_time(int line) {
    const std::u16string stored = line_at(lines_, line);
    if (stored.empty()) return;  // no best time yet
    if (!is_decimal_number(low_bytes(code(stored, game::kBestTimePassword))))
      warn(line,
           "the best-time line does not decipher to a number; the game races the track as if it had "
           "no best time and writes the next one over it");
  }

 private:
  std::string text(int line) const { return low_bytes(line_at(lines_, line)); }

  std::string not_a_number(int line, const std::string& what, const char* kind) const {
    return what + " \"" + text(line) + "\" is not a " + kind + "; the game reads ";
  }

  std::string path_;
  std::vector<std::u16string> lines_;
  std::vector<Problem>& problems_;
};

std::string shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A world point of data.txt as the picture pixel a description gives.
std::string picture_point(double world_x, double world_y) {
  // Starts from a std::string: GCC 12 warns falsely (-Wrestrict) about a literal plus a
  // temporary string.
  return std::string("(") + shown(world_x - kWorldOffsetX) + ", " + shown(world_y - kWorldOffsetY) + ")";
}

// Checks data.txt; gives the picture size in tiles, or nothing when it is unusable.
std::optional<std::pair<int, int>> check_data(const std::string& path, std::vector<Problem>& problems) {
  std::vector<std::u16string> lines;
  try {
    lines = read_lines(path);
  } catch (const platform::FileError& error) {
    problems.push_back({error.path(), 0, error.problem()});
    return std::nullopt;
  }
  DataCheck data(path, std::move(lines), problems);
  const int width = data.in_range(1, "the width", game::kLargestTrackSide);
  const int height = data.in_range(2, "the height", game::kLargestTrackSide);
  const double start_x = data.decimal(3, "the start x");
  const double start_y = data.decimal(4, "the start y");
  data.decimal(5, "the start heading");
  std::array<long long, 6> squares{};
  for (int n = 0; n < 6; ++n)
    squares[std::size_t(n)] = data.whole(6 + n, "square " + std::to_string(n / 2 + 1) + (n % 2 ? " y" : " x"));
  const int barriers = data.in_range(game::kBarrierCountLine, "the barrier count", game::kMostBarriers);
  for (int n = 1; n <= 2 * barriers; ++n)
    data.whole(game::kBarrierCountLine + n, "barrier " + std::to_string((n + 1) / 2) + (n % 2 ? " x" : " y"));
  if (barriers >= 0) data.check_best_time(game::best_time_line_number(barriers));
  if (width < 0 || height < 0) return std::nullopt;

  const std::string picture =
      " the " + std::to_string(width) + " x " + std::to_string(height) + " track picture (in its pixels)";
  const bool start_on = start_on_picture(start_x - kWorldOffsetX, start_y - kWorldOffsetY, width, height);
  if (!start_on) data.report(3, "the car starts at " + picture_point(start_x, start_y) + ", off" + picture);
  const auto square_text = [&](int k) {
    return "square " + std::to_string(k + 1) + " at " +
           picture_point(double(squares[std::size_t(2 * k)]), double(squares[std::size_t(2 * k + 1)]));
  };
  for (int k = 0; k < 3; ++k) {
    const long long x = squares[std::size_t(2 * k)], y = squares[std::size_t(2 * k + 1)];
    if (!square_on_picture(x - kWorldOffsetX, y - kWorldOffsetY, width, height))
      data.report(6 + 2 * k, "checkpoint " + square_text(k) + " reaches off" + picture);
    for (int before = 0; before < k; ++before)
      if (car_touches_both(squares[std::size_t(2 * before)], squares[std::size_t(2 * before + 1)], x, y))
        data.report(6 + 2 * k, "checkpoint " + square_text(k) + " overlaps " + square_text(before) +
                                   " or comes within the car's 16 pixels of it: the car crosses both in one frame");
  }
  if (start_on && !start_in_square(start_x, start_y, squares[0], squares[1]))
    data.warn(3, "the car starts at " + picture_point(start_x, start_y) + ", not in " + square_text(0) +
                     ": every race begins with a drive to square 1 that no lap time counts");
  return std::pair{width / kTileSize, height / kTileSize};
}

// What a shared archive can carry besides files: links, which lead the game's reads and
// writes out of the folder, and pipes or devices, which would hold the game up.
void check_entries(const std::string& track_dir, std::vector<Problem>& problems) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_symlink(platform::utf8_path(track_dir), error))
    problems.push_back({track_dir, 0, "the track folder is a link; the game never saves a best time through it"});
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(platform::utf8_path(track_dir), error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  std::sort(entries.begin(), entries.end());
  for (const fs::path& entry : entries) {
    const fs::file_status status = fs::symlink_status(entry, error);
    const std::string path = track_dir + "/" + platform::utf8_string(entry.filename());
    if (fs::is_symlink(status))
      problems.push_back({path, 0, "is a link; a track folder must hold its own files"});
    else if (!fs::is_regular_file(status) && !fs::is_directory(status))
      problems.push_back({path, 0, "is a pipe, a device or a socket, not a file"});
  }
}

}  // namespace

std::vector<Problem> check_track(const std::string& track_dir) {
  std::vector<Problem> problems;
  check_entries(track_dir, problems);
  check_picture(track_dir + "/map_mini.jpg", kLargestPreviewSide, false, problems);
  if (const auto tiles = check_data(track_dir + "/data.txt", problems))
    for (int column = 0; column < tiles->first; ++column)
      for (int row = 0; row < tiles->second; ++row)
        check_picture(track_dir + "/" + track_folder::tile_file_name(column, row), kLargestTileSide, true, problems);
  check_picture(track_dir + "/default.jpg", kLargestTileSide, true, problems);
  check_picture(track_dir + "/collision.png", kLargestBarrierSide, false, problems);
  return problems;
}

}  // namespace trackkit
