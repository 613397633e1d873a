/*
 * Reads a track folder's data.txt into numbered lines, turns them into a Track and writes a Track
 * back as text. read_track_lines only collects the raw lines; track_from_lines then reads each
 * value at its fixed position through whole and decimal, so a short file yields empty lines rather
 * than an error. read_track adds the width and height checks on top of that. track_text writes the
 * values back in the same positions, and take_track copies a Track into the race records.
 */
#include "game/race/track_file.h"

#include <charconv>

#include "game/race/cipher.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace game {
namespace {

[[noreturn]] void fail(const TrackLines& lines, int number, const std::string& problem) {
  throw platform::FileError(lines.path, "line " + std::to_string(number) + ": " + problem);
}

// Both ends of 0 ... kLargestTrackSide are allowed.
void check_side(const TrackLines& lines, int number, const char* what) {
  const int value = lines.whole(number);
  if (value < 0 || value > kLargestTrackSide)
    fail(lines, number,
         std::string(what) + " " + std::to_string(value) + " is outside 0 ... " + std::to_string(kLargestTrackSide));
}

// A corner spans two consecutive lines, x first and then y.
Corner corner_at(const TrackLines& lines, int number) { return {lines.whole(number), lines.whole(number + 1)}; }

// The shortest plain decimal that reads back as the same float ("2588.5", "270").
std::string float_text(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Each line ends in CR LF, and the reader drops the CR again.
void add_line(std::string& text, const std::string& line) { text += line + "\r\n"; }

void add_corner(std::string& text, const Corner& corner) {
  add_line(text, std::to_string(corner.x));
  add_line(text, std::to_string(corner.y));
}

}  // namespace

std::string data_file_path(const std::string& track_folder) { return track_folder + "/" + kDataFile; }

std::u16string TrackLines::at(int number) const {
  return number >= 1 && number <= int(lines.size()) ? lines[std::size_t(number - 1)] : std::u16string();
}

int TrackLines::whole(int number) const { return text_to_int(at(number)); }

float TrackLines::decimal(int number) const { return text_to_float(at(number)); }

TrackLines read_track_lines(const std::string& track_folder) {
  TrackLines lines{data_file_path(track_folder), {}};
  for (platform::ReadStream in = platform::ReadStream::open(lines.path); !in.at_end();)
    lines.lines.push_back(in.read_line());
  return lines;
}

// Bounding the count here also bounds the barrier loop in track_from_lines and the position of the
// best-time line.
int barrier_count(const TrackLines& lines) {
  const int count = lines.whole(kBarrierCountLine);
  if (count < 0 || count > kMostBarriers)
    fail(lines, kBarrierCountLine,
         std::to_string(count) + " barriers, the file holds 0 ... " + std::to_string(kMostBarriers));
  return count;
}

Track track_from_lines(const TrackLines& lines) {
  Track track;
  track.width = lines.whole(kWidthLine);
  track.height = lines.whole(kHeightLine);
  track.start = {lines.decimal(kStartLine), lines.decimal(kStartLine + 1)};
  track.start_heading = lines.decimal(kHeadingLine);
  // Square k starts at kFirstSquareLine + 2k, so the third square (k = 2) begins four lines after
  // the first.
  for (std::size_t k = 0; k < track.squares.size(); ++k)
    track.squares[k] = corner_at(lines, kFirstSquareLine + 2 * int(k));
  const int count = barrier_count(lines);
  // Barrier n takes the two lines at kBarrierCountLine + 1 + 2n; with a count of 3, the six lines
  // after the count.
  for (int n = 0; n < count; ++n) track.stacks.push_back(corner_at(lines, kBarrierCountLine + 1 + 2 * n));
  // Where the best-time line sits depends on the barrier count, so it can only be read once the
  // count is known. It is kept as the stored text, and take_track turns it into seconds.
  track.best_time_line = lines.at(best_time_line_number(count));
  return track;
}

// track_from_lines does not check width and height, so the race's stricter load does it here
// before anything else.
Track read_track(const std::string& track_folder) {
  const TrackLines lines = read_track_lines(track_folder);
  check_side(lines, kWidthLine, "width");
  check_side(lines, kHeightLine, "height");
  return track_from_lines(lines);
}

// Writes the values in exactly the order track_from_lines reads them: width, height, start x and
// y, heading, squares, barrier count, barriers, then the best-time line.
std::string track_text(const Track& track) {
  std::string text;
  add_line(text, std::to_string(track.width));
  add_line(text, std::to_string(track.height));
  add_line(text, float_text(track.start.x));
  add_line(text, float_text(track.start.y));
  add_line(text, float_text(track.start_heading));
  for (const Corner& square : track.squares) add_corner(text, square);
  // The count written is stacks.size(), so it always matches the corners that follow it.
  add_line(text, std::to_string(track.stacks.size()));
  for (const Corner& stack : track.stacks) add_corner(text, stack);
  // Nothing is written after the best-time line, so any lines the file held past it are lost.
  return text + platform::line_bytes(track.best_time_line);
}

void take_track(const Track& track, RaceState& race, RaceTrack& race_track) {
  race_track.mapwidth = track.width;
  race_track.mapheight = track.height;
  race_track.Area = track.squares;
  race_track.ReifenKoordinate = track.stacks;
  race.player_x = track.start.x;
  race.player_y = track.start.y;
  race.Winkel = track.start_heading;
  // read_best_time turns the stored line into the seconds Beste_Zeit holds.
  race.Beste_Zeit = read_best_time(track.best_time_line);
}

}  // namespace game
