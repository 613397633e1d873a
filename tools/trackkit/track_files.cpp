#include "trackkit/track_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/state/picture_sizes.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "track_folder/track_folder.h"

namespace trackkit {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

namespace {

// The number at the front of `text` (digits only), moved past; -1 when there is none.
int take_number(std::string_view& text) {
  int value = 0;
  std::size_t digits = 0;
  while (digits < text.size() && digits < 4 && std::isdigit(static_cast<unsigned char>(text[digits])))
    value = value * 10 + (text[digits++] - '0');
  text.remove_prefix(digits);
  return digits > 0 ? value : -1;
}

bool is_tile_name(const std::string& name) {
  std::string_view rest(name);
  const std::string_view prefix = game::kTilePrefix;
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  const int column = take_number(rest);
  if (rest.substr(0, 1) != "-") return false;
  rest.remove_prefix(1);
  const int row = take_number(rest);
  return column >= 0 && row >= 0 && name == track_folder::tile_file_name(column, row);
}

}  // namespace

bool is_track_file_name(const std::string& name) {
  using namespace game;
  return name == kDataFile || name == kFillerPicture || name == kBarrierPicture || name == kPreviewPicture ||
         is_tile_name(name);
}

namespace {

// The entries of `dir` named like track files, links included and never followed: a
// shared folder's link named like a tile would otherwise take the tile to wherever it
// points. Throws platform::FileError for one that is no file and no link (a folder, a
// pipe, a device), before anything is changed.
std::vector<fs::path> track_entries(const std::string& dir) {
  std::error_code error;
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(utf8_path(dir), error)) {
    if (!is_track_file_name(utf8_string(entry.path().filename()))) continue;
    const fs::file_status status = entry.symlink_status(error);
    if (error) break;
    if (!fs::is_regular_file(status) && !fs::is_symlink(status))
      throw platform::FileError(utf8_string(entry.path()),
                                "is a pipe, a device or a folder, not a track file; move it away and try again");
    entries.push_back(entry.path());
  }
  if (error) throw platform::FileError(dir, "cannot be read: " + error.message());
  return entries;
}

// The regular track files of `dir`, by name.
std::vector<fs::path> regular_track_files(const std::string& dir) {
  std::vector<fs::path> names;
  for (const fs::path& entry : track_entries(dir))
    if (fs::is_regular_file(fs::symlink_status(entry))) names.push_back(entry.filename());
  return names;
}

void remove_entry(const fs::path& entry) {
  std::error_code error;
  if (!fs::remove(entry, error) && error)
    throw platform::FileError(utf8_string(entry), "cannot be removed: " + error.message());
}

// Each file is swapped in whole, as the game saves: never written through a link, and
// MinGW's copy_file cannot overwrite. The largest a track file may be is the barrier
// picture's limit.
void copy_whole(const fs::path& from, const fs::path& to) {
  const std::uintmax_t largest = pictures::largest_picture_file(game::kLargestBarrierSide);
  platform::replace_file(utf8_string(to), platform::read_file(utf8_string(from), largest));
}

}  // namespace

void remove_track_files(const std::string& dir) {
  for (const fs::path& entry : track_entries(dir)) remove_entry(entry);
}

void copy_track_files(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::create_directories(utf8_path(to), error);
  if (error) throw platform::FileError(to, "cannot be made: " + error.message());
  for (const fs::path& name : regular_track_files(from)) copy_whole(utf8_path(from) / name, utf8_path(to) / name);
}

void replace_track_files(const std::string& from, const std::string& to) {
  std::vector<fs::path> incoming = regular_track_files(from);
  // data.txt last: until it is written, the old one (with its best lap) is still there.
  std::stable_partition(incoming.begin(), incoming.end(), [](const fs::path& name) { return name != game::kDataFile; });
  const std::vector<fs::path> old = track_entries(to);
  for (const fs::path& entry : old)
    if (fs::is_symlink(fs::symlink_status(entry))) remove_entry(entry);
  for (const fs::path& name : incoming) copy_whole(utf8_path(from) / name, utf8_path(to) / name);
  for (const fs::path& entry : old)
    if (std::find(incoming.begin(), incoming.end(), entry.filename()) == incoming.end()) remove_entry(entry);
}

}  // namespace trackkit
