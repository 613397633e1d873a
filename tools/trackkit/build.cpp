/*
 * Turns a circuit picture and its parsed description into a track folder. build_track reads both
 * and either decodes the barrier picture or draws the default tyre stack. It then checks every
 * placed position with check_places and picks the filler tile. Only after all that does make_room
 * clear the output folder and hand everything to the shared track writer. A description the game
 * could not race therefore throws before an earlier build in out_dir is touched.
 */
#include "trackkit/build.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/folder_path.h"
#include "game/state/picture_sizes.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "track_folder/track_folder.h"
#include "track_folder/tyre_stack.h"
#include "trackkit/description.h"
#include "trackkit/on_picture.h"
#include "trackkit/track_files.h"

using namespace game;

namespace trackkit {
namespace {

// A kTileSize square of one opaque colour; rgba holds four bytes per pixel, so the loop steps by 4
// and sets alpha to 255.
pictures::Pixels solid_tile(const Colour& colour) {
  pictures::Pixels tile(game::kTileSize, game::kTileSize);
  for (std::size_t i = 0; i < tile.rgba.size(); i += 4) {
    tile.rgba[i] = colour[0];
    tile.rgba[i + 1] = colour[1];
    tile.rgba[i + 2] = colour[2];
    tile.rgba[i + 3] = 255;
  }
  return tile;
}

pictures::Pixels filler_for(const Description& description, const pictures::Pixels& picture) {
  // Without a filler picture, the description's colour is used, or failing that the averaged edge
  // of the circuit picture.
  if (description.filler_picture.empty()) return solid_tile(description.filler_colour.value_or(edge_colour(picture)));
  // Decoding allows up to kLargestTileSide, but the filler must then be exactly kTileSize on both
  // sides.
  pictures::Pixels filler = pictures::decode_picture(description.filler_picture, game::kLargestTileSide);
  if (filler.width != game::kTileSize || filler.height != game::kTileSize)
    throw platform::FileError(description.filler_picture, "the filler picture is " + std::to_string(filler.width) +
                                                              " x " + std::to_string(filler.height) +
                                                              " pixels; it must be " + track_folder::kTileSizeText);
  return filler;
}

std::string corner_text(double x, double y) {
  // Starts from a std::string: GCC 12 warns falsely (-Wrestrict) about a literal plus a
  // temporary string.
  return std::string("(") + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}

}  // namespace

Colour edge_colour(const pictures::Pixels& picture) {
  std::array<double, 3> sum{};
  double count = 0;
  for (int y = 0; y < picture.height; ++y) {
    const bool whole_row = y == 0 || y == picture.height - 1;
    // Top and bottom rows are walked whole; every other row steps from x 0 straight to width - 1,
    // taking just its two edge pixels, so a 4 x 3 picture gives 4 + 2 + 4 = 10 pixels. max(1, ...)
    // keeps a one-pixel-wide picture from stepping by 0.
    for (int x = 0; x < picture.width; x += whole_row ? 1 : std::max(1, picture.width - 1)) {
      for (std::size_t c = 0; c < 3; ++c) sum[c] += picture.at(x, y)[c];
      ++count;
    }
  }
  // Each channel's mean of byte values is rounded and stays within 0 ... 255.
  return {std::uint8_t(std::lround(sum[0] / count)), std::uint8_t(std::lround(sum[1] / count)),
          std::uint8_t(std::lround(sum[2] / count))};
}

std::vector<std::string> check_places(const std::string& description_path, const Description& description,
                                      const pictures::Pixels& picture, const pictures::Pixels& barrier) {
  const track_folder::TrackLayout& layout = description.layout;
  const auto fail = [&](int line, const std::string& problem) {
    throw platform::FileError(description_path, "line " + std::to_string(line) + ": " + problem);
  };
  const std::string size = std::to_string(picture.width) + " x " + std::to_string(picture.height) + " picture";
  // fail throws, so the checks stop at the first problem in description order.
  if (!start_on_picture(layout.start_x, layout.start_y, picture.width, picture.height))
    fail(description.start_line, "the start " + corner_text(layout.start_x, layout.start_y) + " is off the " + size);
  for (std::size_t k = 0; k < layout.squares.size(); ++k) {
    const game::Corner& square = layout.squares[k];
    if (!square_on_picture(square.x, square.y, picture.width, picture.height))
      fail(description.square_lines[k],
           "the square at " + corner_text(square.x, square.y) + " reaches past the " + size);
    // Each square is compared only with those before it, so every pair is tested once and the
    // message names the later square's line.
    for (std::size_t before = 0; before < k; ++before) {
      const game::Corner& other = layout.squares[before];
      if (car_touches_both(other.x, other.y, square.x, square.y))
        fail(description.square_lines[k],
             "square " + std::to_string(k + 1) + " at " + corner_text(square.x, square.y) + " overlaps square " +
                 std::to_string(before + 1) + " at " + corner_text(other.x, other.y) + " (line " +
                 std::to_string(description.square_lines[before]) +
                 ") or comes within the car's 16 pixels of it: the car would cross both in one frame");
    }
  }
  for (std::size_t n = 0; n < layout.barriers.size(); ++n) {
    const game::Corner& at = layout.barriers[n];
    // Barriers are checked with the barrier picture's own size, so a larger custom barrier can
    // fail where the default one fits.
    if (!box_on_picture(at.x, at.y, barrier.width, barrier.height, picture.width, picture.height))
      fail(description.barrier_lines[n], "the " + std::to_string(barrier.width) + " x " +
                                             std::to_string(barrier.height) + " barrier at " + corner_text(at.x, at.y) +
                                             " reaches past the " + size);
  }
  std::vector<std::string> warnings;
  const game::Corner& first = layout.squares[0];
  // A start outside square 1 is still raceable, so it only adds a warning.
  if (!start_in_square(layout.start_x, layout.start_y, first.x, first.y))
    warnings.push_back(description_path + ":" + std::to_string(description.start_line) + ": the start " +
                       corner_text(layout.start_x, layout.start_y) + " is not in square 1 at " +
                       corner_text(first.x, first.y) +
                       ": every race begins with a drive to square 1 that no lap time counts");
  return warnings;
}

namespace {

// A folder that already holds files would keep the old tiles beside the new ones. A
// folder that is a link (a shared archive can carry one, as maps/T) must not take the
// track's files out of the folder that holds it.
void make_room(const std::string& out_dir, bool replace) {
  const std::filesystem::path folder = full_folder_path(platform::utf8_path(out_dir));
  std::error_code error;
  // Only a link at out_dir itself is checked, against the folder that holds it; the error code
  // keeps a missing folder from throwing.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error)))
    platform::check_inside(out_dir, platform::utf8_string(folder.parent_path()));
  // A missing or empty folder holds no old tiles to clear.
  if (!std::filesystem::exists(folder, error) || std::filesystem::is_empty(folder, error)) return;
  if (!replace)
    throw platform::FileError(out_dir, "is not empty; give --replace to build over a track built there before");
  // With replace, the old track files are removed before the new ones are written.
  remove_track_files(out_dir);
}

}  // namespace

std::vector<std::string> build_track(const std::string& picture_path, const std::string& description_path,
                                     const std::string& out_dir, bool replace) {
  const Description description = read_description(description_path);
  const pictures::Pixels picture = pictures::decode_picture(picture_path, track_folder::kLargestPicture);
  const pictures::Pixels barrier =
      description.barrier_picture.empty()
          ? track_folder::tyre_stack(kDefaultBarrierSize)
          : pictures::decode_picture(description.barrier_picture, game::kLargestBarrierSide);
  // All checks and the filler come before make_room, so a failing description or filler leaves
  // out_dir as it was.
  const std::vector<std::string> warnings = check_places(description_path, description, picture, barrier);
  const pictures::Pixels filler = filler_for(description, picture);
  make_room(out_dir, replace);
  track_folder::write_track_folder(out_dir, picture, filler, barrier, description.layout, false);
  return warnings;
}

}  // namespace trackkit
