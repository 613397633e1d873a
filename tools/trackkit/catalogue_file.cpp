#include "trackkit/catalogue_file.h"

#include <algorithm>

#include "game/shell/catalogue.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "trackkit/text_lines.h"

using namespace game;

namespace trackkit {
namespace {

// The file's lines with their ends (LF or a zero byte, as the game splits them), so a
// rewrite keeps every byte of the lines it does not change.
std::vector<std::string> raw_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of(std::string("\n\0", 2), start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::u16string line_text(const std::string& raw) {
  std::size_t pos = 0;
  return platform::read_line(raw, pos);
}

// `raw` with its text replaced by `number`, its line end kept.
std::string with_number(const std::string& raw, long long number) {
  const std::size_t text_end = raw.find_last_not_of(std::string("\r\n\0", 3)) + 1;  // 0 for an empty line
  return std::to_string(number) + raw.substr(text_end);
}

}  // namespace

std::string catalogue_path(const std::string& maps_dir) { return maps_dir + "/" + game::kCatalogueName; }

CatalogueFile read_catalogue_file(const std::string& maps_dir) {
  CatalogueFile catalogue;
  catalogue.path = catalogue_path(maps_dir);
  const std::vector<std::u16string> lines = read_lines(catalogue.path);
  const auto line = [&](int number) { return line_at(lines, number); };
  catalogue.line_count = int(lines.size());
  catalogue.announced = text_to_int(line(1));
  catalogue.unlocked = unlocked_tracks(text_to_int(line(2)));
  // Like the game: a track is listed when the file goes on to its folder line.
  for (int n = 1; n <= catalogue.announced && 1 + 2 * n <= catalogue.line_count; ++n)
    catalogue.tracks.push_back(
        {low_bytes(line(1 + 2 * n)), low_bytes(line(2 + 2 * n)), n > catalogue.unlocked, 1 + 2 * n});
  return catalogue;
}

std::string catalogue_with_track(const std::string& maps_dir, const std::string& folder, const std::string& name) {
  const std::string path = catalogue_path(maps_dir);
  // maps.txt holds one name a line: a line break in one would shift every line after it.
  const std::string line_ends("\r\n\0", 3);
  if (folder.find_first_of(line_ends) != std::string::npos)
    throw platform::FileError(maps_dir + "/" + folder,
                              "the folder's name holds a line break, which maps.txt cannot list; rename the folder");
  if (name.find_first_of(line_ends) != std::string::npos)
    throw platform::FileError(path, "the track's name holds a line break, which maps.txt cannot list");
  std::vector<std::string> lines = raw_lines(platform::read_file(path, platform::kLargestTextFile));
  const int announced = lines.empty() ? 0 : text_to_int(line_text(lines[0]));
  // In 64 bits: line 1 may read as any int, and a file never has that many lines.
  const long long listed_end = 2 + 2 * static_cast<long long>(std::max(announced, 0));
  if (announced < 0 || static_cast<long long>(lines.size()) < listed_end)
    throw platform::FileError(path, "line 1 announces " + std::to_string(announced) + " tracks, but the file has " +
                                        std::to_string(lines.size()) +
                                        " lines; mend it (see kurvenjagd-track check) before adding a track");
  if (announced >= kMostTracks)
    throw platform::FileError(path, "lists " + std::to_string(announced) + " tracks, the most the menu shows (" +
                                        std::to_string(kMostTracks) + "); no track can be added");
  for (std::size_t line = 2; line < std::size_t(listed_end); line += 2)
    if (low_bytes(line_text(lines[line])) == folder)
      throw platform::FileError(
          path, "line " + std::to_string(line + 1) + ": the folder \"" + folder + "\" is already listed");

  lines[0] = with_number(lines[0], announced + 1);
  if (unlocked_tracks(text_to_int(line_text(lines[1]))) <= announced)
    lines[1] = with_number(lines[1], announced + 1 + kUnlockOffset);
  std::string& last_listed = lines[std::size_t(listed_end) - 1];
  if (last_listed.back() != '\n' && last_listed.back() != '\0') last_listed += "\r\n";
  lines.insert(lines.begin() + listed_end, {folder + "\r\n", name + "\r\n"});

  std::string bytes;
  for (const std::string& line : lines) bytes += line;
  return bytes;
}

std::string catalogue_with_unlocked(const std::string& maps_dir, int open) {
  const CatalogueFile listed = read_catalogue_file(maps_dir);
  if (open < 0 || open > int(listed.tracks.size()))
    throw platform::FileError(listed.path, "lists " + std::to_string(listed.tracks.size()) + " tracks, so " +
                                               std::to_string(open) + " cannot be open");
  std::vector<std::string> lines = raw_lines(platform::read_file(listed.path, platform::kLargestTextFile));
  if (lines.size() < 2) lines.resize(2, "\r\n");
  if (lines[0].empty() || (lines[0].back() != '\n' && lines[0].back() != '\0')) lines[0] += "\r\n";
  lines[1] = with_number(lines[1], open + kUnlockOffset);
  std::string bytes;
  for (const std::string& line : lines) bytes += line;
  return bytes;
}

}  // namespace trackkit
