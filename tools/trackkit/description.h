#pragma once
// The description a player writes beside a track picture, one `key value...` entry a
// line, all positions in pixels of the picture:
//   start X Y HEADING       the car's centre; heading in degrees below 360, 0 down, 90 left, 180 up,
//                           270 right
//   square X Y              top-left corner of a 150 x 150 checkpoint square; three, in driving
//                           order, the start/finish square first
//   barrier X Y             top-left corner of a tyre barrier, on the picture; up to 993
//   filler-colour R G B     the ground around the picture (default: the average of its edge)
//   filler-picture FILE     or a 200 x 200 picture of that ground, repeated
//   barrier-picture FILE    the barrier's picture; its size is the collision box (default: a tyre stack)
// Blank lines are skipped, "#" starts a comment and a UTF-8 byte-order mark is allowed. FILE
// is the rest of the line, a file in the description's folder or below it. X and Y lie
// within kFarthest pixels of the picture's corner.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "track_folder/track_folder.h"

namespace trackkit {

// No picture reaches this far, and sums of such positions with any size stay far inside int.
constexpr int kFarthest = 1'000'000;

struct Description {
  track_folder::TrackLayout layout;
  std::optional<std::array<std::uint8_t, 3>> filler_colour;
  std::string filler_picture;   // a path; empty: none
  std::string barrier_picture;  // a path; empty: the default tyre stack
  // The description's line of each placed thing, for messages about where it stands.
  int start_line = 0;
  std::array<int, 3> square_lines{};
  std::vector<int> barrier_lines;
};

// Throws platform::FileError naming the line and what is wrong with it.
Description read_description(const std::string& path);

}  // namespace trackkit
