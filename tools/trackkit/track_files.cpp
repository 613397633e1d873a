#include "trackkit/track_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/state/picture_sizes.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "track_folder/track_folder.h"

namespace trackkit {

namespace fs = std::filesystem;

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
  if (rest.substr(0, 5) != "map2-") return false;
  rest.remove_prefix(5);
  const int column = take_number(rest);
  if (rest.substr(0, 1) != "-") return false;
  rest.remove_prefix(1);
  const int row = take_number(rest);
  return column >= 0 && row >= 0 && name == track_folder::tile_file_name(column, row);
}

}  // namespace

bool is_track_file_name(const std::string& name) {
  return name == "data.txt" || name == "default.jpg" || name == "collision.png" || name == "map_mini.jpg" ||
         is_tile_name(name);
}

void remove_track_files(const std::string& dir) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    if (!entry.is_regular_file() || !is_track_file_name(entry.path().filename().string())) continue;
    if (!fs::remove(entry.path(), error))
      throw platform::FileError(entry.path().string(), "cannot be removed: " + error.message());
  }
  if (error) throw platform::FileError(dir, "cannot be read: " + error.message());
}

void copy_track_files(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::create_directories(to, error);
  if (error) throw platform::FileError(to, "cannot be made: " + error.message());
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    if (!entry.is_regular_file() || !is_track_file_name(entry.path().filename().string())) continue;
    const fs::path target = fs::path(to) / entry.path().filename();
    if (!fs::copy_file(entry.path(), target, error))
      throw platform::FileError(target.string(), "cannot be written: " + error.message());
  }
  if (error) throw platform::FileError(from, "cannot be read: " + error.message());
}

void replace_track_files(const std::string& from, const std::string& to) {
  std::error_code error;
  std::vector<fs::path> incoming;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
    if (entry.is_regular_file() && is_track_file_name(entry.path().filename().string()))
      incoming.push_back(entry.path().filename());
  if (error) throw platform::FileError(from, "cannot be read: " + error.message());
  // data.txt last: until it is written, the old one (with its best lap) is still there.
  std::stable_partition(incoming.begin(), incoming.end(), [](const fs::path& name) { return name != "data.txt"; });
  // Each file is swapped in whole, as the game saves: MinGW's copy_file cannot overwrite.
  // The largest a track file may be is the barrier picture's limit.
  const std::uintmax_t largest = pictures::largest_picture_file(game::kLargestBarrierSide);
  for (const fs::path& name : incoming)
    platform::replace_file((fs::path(to) / name).string(),
                           platform::read_file((fs::path(from) / name).string(), largest));
  for (const fs::directory_entry& entry : fs::directory_iterator(to, error)) {
    const fs::path name = entry.path().filename();
    if (!entry.is_regular_file() || !is_track_file_name(name.string()) ||
        std::find(incoming.begin(), incoming.end(), name) != incoming.end())
      continue;
    if (!fs::remove(entry.path(), error))
      throw platform::FileError(entry.path().string(), "cannot be removed: " + error.message());
  }
  if (error) throw platform::FileError(to, "cannot be read: " + error.message());
}

}  // namespace trackkit
