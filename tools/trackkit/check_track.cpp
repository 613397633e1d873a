// One track folder, file by file, in the order the game loads them.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "game/race/cipher.h"
#include "game/race/track_file.h"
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

using namespace game;

namespace trackkit {
namespace {

using game::kTileSize;

// With the game's own limit for this kind of picture, so a file the game refuses is
// reported here too.
void check_picture(const std::string& path, int largest_side, bool tile_sized, std::vector<Problem>& problems) {
  try {
    const pictures::Pixels picture = pictures::decode_picture(path, largest_side);
    // Only tiles and the filler must be exactly tile-sized; the preview and the barrier picture
    // only have to decode within their limit.
    if (tile_sized && (picture.width != kTileSize || picture.height != kTileSize))
      problems.push_back({path, 0,
                          std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                              " pixels; tiles are " + track_folder::kTileSizeText});
  } catch (const platform::FileError& error) {
    problems.push_back({error.path(), 0, error.problem()});
  }
}

// data.txt's lines as the game reads them, with the game's own number rules; every line
// that holds no clean number, or a value the game cannot use, becomes a problem.
class DataCheck {
 public:
  // Takes the lines by value but keeps a reference to the caller's problem list, so that list must
  // outlive this object.
  DataCheck(TrackLines lines, std::vector<Problem>& problems) : lines_(std::move(lines)), problems_(problems) {}

  void report(int line, const std::string& what) { problems_.push_back({lines_.path, line, what}); }
  void warn(int line, const std::string& what) { problems_.push_back({lines_.path, line, what, true}); }

  // Always returns what the game itself reads from the line, even when the text is not a clean
  // whole number; the problem quotes that value so the track maker sees what the game will use.
  int whole(int line, const std::string& what) {
    const int value = lines_.whole(line);
    if (!is_whole_number(text(line))) report(line, not_a_number(line, what, "whole number") + std::to_string(value));
    return value;
  }

  // The game reads a float; it is widened to double here, and the message shows it as
  // float_to_text gives it.
  double decimal(int line, const std::string& what) {
    const float value = lines_.decimal(line);
    if (!is_decimal_number(text(line)))
      report(line, not_a_number(line, what, "number") + low_bytes(float_to_text(value)));
    return value;
  }

  // An out-of-range value is reported and turned into -1, so callers can tell an unusable count or
  // side from a real one; a non-number can be reported twice, once by whole and once here.
  int in_range(int line, const std::string& what, int most) {
    const int value = whole(line, what);
    if (value < 0 || value > most)
      report(line, what + " " + std::to_string(value) + " is outside 0 ... " + std::to_string(most));
    return value < 0 || value > most ? -1 : value;
  }

  // A non-empty line is deciphered with the game's best-time password and must then read as a
  // decimal; a failure is only a warning, since the race still runs.
  void check_best_time(int line) {
    const std::u16string stored = lines_.at(line);
    if (stored.empty()) return;  // no best time yet
    if (!is_decimal_number(low_bytes(code(stored, game::kBestTimePassword))))
      warn(line,
           "the best-time line does not decipher to a number; the game races the track as if it had "
           "no best time and writes the next one over it");
  }

 private:
  // The line reduced to its low bytes, used both for the number rules and for quoting in messages.
  std::string text(int line) const { return low_bytes(lines_.at(line)); }

  std::string not_a_number(int line, const std::string& what, const char* kind) const {
    return what + " \"" + text(line) + "\" is not a " + kind + "; the game reads ";
  }

  TrackLines lines_;
  std::vector<Problem>& problems_;
};

// %g keeps at most six significant digits: 12.5 gives "12.5", 1234567 gives "1.23457e+06".
std::string shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A point in wide numbers, so moving it between world and picture never overflows.
struct WidePoint {
  double x = 0, y = 0;
};

struct WideCorner {
  long long x = 0, y = 0;
};

// A world point of data.txt as the picture pixel a description gives.
std::string picture_point(WidePoint world) {
  // Messages name positions in the description's picture pixels, not in data.txt's world numbers.
  const WidePoint picture = to_picture(world);
  // Starts from a std::string: GCC 12 warns falsely (-Wrestrict) about a literal plus a
  // temporary string.
  return std::string("(") + shown(picture.x) + ", " + shown(picture.y) + ")";
}

// Checks data.txt; gives the picture size in tiles, or nothing when it is unusable.
std::optional<std::pair<int, int>> check_data(const std::string& track_dir, std::vector<Problem>& problems) {
  // The optional lets the checker be built inside the try but used after it; an unreadable
  // data.txt ends here with nothing, so no tiles are checked.
  std::optional<DataCheck> checked;
  try {
    checked.emplace(read_track_lines(track_dir), problems);
  } catch (const platform::FileError& error) {
    problems.push_back({error.path(), 0, error.problem()});
    return std::nullopt;
  }
  DataCheck& data = *checked;
  // An unusable width or height is -1, but every other line is still checked before returning, so
  // one run lists all of data.txt's problems.
  const int width = data.in_range(kWidthLine, "the width", game::kLargestTrackSide);
  const int height = data.in_range(kHeightLine, "the height", game::kLargestTrackSide);
  const WidePoint start{data.decimal(kStartLine, "the start x"), data.decimal(kStartLine + 1, "the start y")};
  data.decimal(kHeadingLine, "the start heading");
  std::array<WideCorner, 3> squares{};
  for (std::size_t k = 0; k < squares.size(); ++k) {
    // Square k's x sits at kFirstSquareLine + 2k and its y on the next line: square 3 (k = 2) uses
    // kFirstSquareLine + 4 and + 5.
    const int line = kFirstSquareLine + 2 * int(k);
    const std::string square = "square " + std::to_string(k + 1);
    squares[k] = {data.whole(line, square + " x"), data.whole(line + 1, square + " y")};
  }
  // Odd n is an x, even n a y, of barrier (n + 1) / 2: n = 3 names "barrier 2 x" at
  // kBarrierCountLine + 3; a count of -1 runs no lines.
  const int barriers = data.in_range(game::kBarrierCountLine, "the barrier count", game::kMostBarriers);
  for (int n = 1; n <= 2 * barriers; ++n)
    data.whole(game::kBarrierCountLine + n, "barrier " + std::to_string((n + 1) / 2) + (n % 2 ? " x" : " y"));
  // Where the best-time line sits depends on the barrier count, so it is only checked when that
  // count is usable.
  if (barriers >= 0) data.check_best_time(game::best_time_line_number(barriers));
  // Without a usable size, no position can be checked against the picture.
  if (width < 0 || height < 0) return std::nullopt;

  const std::string picture =
      " the " + std::to_string(width) + " x " + std::to_string(height) + " track picture (in its pixels)";
  const WidePoint start_on_it = to_picture(start);
  const bool start_on = start_on_picture(start_on_it.x, start_on_it.y, width, height);
  if (!start_on) data.report(kStartLine, "the car starts at " + picture_point(start) + ", off" + picture);
  const auto square_text = [&](std::size_t k) {
    return "square " + std::to_string(k + 1) + " at " + picture_point({double(squares[k].x), double(squares[k].y)});
  };
  // Each square is checked against the picture and against every earlier square, so each pair is
  // tested once and reported on the later square's line.
  for (std::size_t k = 0; k < squares.size(); ++k) {
    const int line = kFirstSquareLine + 2 * int(k);
    const WideCorner on_it = to_picture(squares[k]);
    if (!square_on_picture(on_it.x, on_it.y, width, height))
      data.report(line, "checkpoint " + square_text(k) + " reaches off" + picture);
    for (std::size_t before = 0; before < k; ++before)
      if (car_touches_both(squares[before].x, squares[before].y, squares[k].x, squares[k].y))
        data.report(line, "checkpoint " + square_text(k) + " overlaps " + square_text(before) +
                              " or comes within the car's 16 pixels of it: the car crosses both in one frame");
  }
  // Only checked when the start lies on the picture, so a start off the picture is not reported
  // twice.
  if (start_on && !start_in_square(start.x, start.y, squares[0].x, squares[0].y))
    data.warn(kStartLine, "the car starts at " + picture_point(start) + ", not in " + square_text(0) +
                              ": every race begins with a drive to square 1 that no lap time counts");
  // Integer division: pixels left over at the right or bottom edge make no tile, and no tile file
  // is checked for them.
  return std::pair{width / kTileSize, height / kTileSize};
}

// What a shared archive can carry besides files: links, which lead the game's reads and
// writes out of the folder, and pipes or devices, which would hold the game up.
void check_entries(const std::string& track_dir, std::vector<Problem>& problems) {
  namespace fs = std::filesystem;
  // The error_code overloads keep filesystem failures from throwing; the listing loop stops at the
  // first error.
  std::error_code error;
  if (fs::is_symlink(platform::utf8_path(track_dir), error))
    problems.push_back({track_dir, 0, "the track folder is a link; the game never saves a best time through it"});
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(platform::utf8_path(track_dir), error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  // Sorted so problems come out in the same order whatever order the directory lists its entries
  // in.
  std::sort(entries.begin(), entries.end());
  for (const fs::path& entry : entries) {
    // symlink_status, not status, so a link is seen as a link and not as whatever it points to.
    const fs::file_status status = fs::symlink_status(entry, error);
    const std::string path = track_dir + "/" + platform::utf8_string(entry.filename());
    if (fs::is_symlink(status))
      problems.push_back({path, 0, "is a link; a track folder must hold its own files"});
    else if (!fs::is_regular_file(status) && !fs::is_directory(status))
      problems.push_back({path, 0, "is a pipe, a device or a socket, not a file"});
  }
}

}  // namespace

// Tiles are checked only when data.txt gives a usable size, column by column, each column top to
// bottom; the filler and barrier pictures are checked either way.
std::vector<Problem> check_track(const std::string& track_dir) {
  std::vector<Problem> problems;
  check_entries(track_dir, problems);
  check_picture(track_dir + "/" + kPreviewPicture, kLargestPreviewSide, false, problems);
  if (const auto tiles = check_data(track_dir, problems))
    for (int column = 0; column < tiles->first; ++column)
      for (int row = 0; row < tiles->second; ++row)
        check_picture(track_dir + "/" + track_folder::tile_file_name(column, row), kLargestTileSide, true, problems);
  check_picture(track_dir + "/" + kFillerPicture, kLargestTileSide, true, problems);
  check_picture(track_dir + "/" + kBarrierPicture, kLargestBarrierSide, false, problems);
  return problems;
}

}  // namespace trackkit
