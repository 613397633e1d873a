/*
 * Renders a track folder as a TrackPicture. It joins the tiles inside a pale filler ring and
 * scales the result, then draws the barrier outlines, the three squares, the start arrow and the
 * best time over it. on_sheet turns world points into sheet pixels through to_picture, the ring
 * offset and the scale, and every marker is placed through it, so markers stay aligned at any
 * scale. Later drawings lie over earlier ones, so the start arrow covers the squares, and the
 * squares cover the barriers.
 */
#include "trackkit/track_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/race/cipher.h"
#include "game/race/track_file.h"
#include "game/state/picture_sizes.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "track_folder/preview.h"
#include "track_folder/track_folder.h"
#include "trackkit/joined_tiles.h"
#include "trackkit/medals.h"

using namespace game;

namespace trackkit {
namespace {

using game::kSquareSize;
using game::kTileSize;

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr Rgb kSquareColour{255, 214, 0};
constexpr Rgb kStartColour{230, 30, 40};
constexpr Rgb kBarrierColour{255, 90, 200};

// The joined tiles with the filler ring around them, the ring faded towards white.
pictures::Pixels whole_track(const std::string& track_dir, const Track& track) {
  const std::string filler_path = track_dir + "/" + kFillerPicture;
  // The filler is decoded under the same size limit as a tile.
  const pictures::Pixels filler = pictures::decode_picture(filler_path, game::kLargestTileSide);
  if (filler.width != kTileSize || filler.height != kTileSize)
    throw platform::FileError(filler_path, "the filler is not " + track_folder::kTileSizeText + " pixels");
  const pictures::Pixels tiles = joined_tiles(track_dir, track);
  pictures::Pixels whole(tiles.width + 2 * kFillerRing, tiles.height + 2 * kFillerRing);
  for (int y = 0; y < whole.height; ++y)
    for (int x = 0; x < whole.width; ++x) {
      // The filler repeats across the whole picture by modulo. The tiles then overwrite the
      // middle, leaving only the ring.
      const std::uint8_t* from = filler.at(x % kTileSize, y % kTileSize);
      std::uint8_t* to = whole.at(x, y);
      // Each channel is mixed one part filler to two parts 235: 0 becomes 156, and 255 becomes
      // 241.
      for (int c = 0; c < 3; ++c) to[c] = std::uint8_t((from[c] + 2 * 235) / 3);
      // Every pixel is made fully opaque.
      to[3] = 255;
    }
  for (int y = 0; y < tiles.height; ++y)
    std::copy_n(tiles.at(0, y), tiles.width * 4, whole.at(kFillerRing, kFillerRing + y));
  return whole;
}

// A label is one line of text plus padding, at least 2 pixels or a fifth of the text size.
int label_height(int size) { return Sheet::line_height(size) + std::max(2, size / 5); }

// Text on a dark box, its top-left corner at (x, y).
void label(Sheet& sheet, double x, double y, const std::string& text, int size, const Rgb& colour) {
  const int pad = std::max(2, size / 5);
  sheet.fill_rect(x, y, x + Sheet::text_width(text, size) + 2 * pad, y + label_height(size), kBlack, 0.7);
  // The text is snapped to whole pixels, and a half pad is kept above it.
  sheet.text(std::floor(x) + pad, std::floor(y) + pad / 2, text, size, colour);
}

void draw_squares(TrackPicture& picture, const Track& track) {
  Sheet& sheet = picture.sheet;
  const double side = kSquareSize * picture.scale;
  // The outline is at least 2 pixels, or a thirtieth of the square's side on large pictures.
  const double line = std::max(2.0, side / 30);
  // The label size is a quarter of the square's side, kept between 13 and 28.
  const int size = std::clamp(int(side / 4), 13, 28);
  for (int k = 2; k >= 0; --k) {  // square 1 on top where they meet
    const Corner& square = track.squares[std::size_t(k)];
    const auto [left, top] = picture.on_sheet(square.x, square.y);
    sheet.outline_rect(left, top, left + side, top + side, line + 2, kBlack);
    sheet.outline_rect(left, top, left + side, top + side, line, kSquareColour);
    if (k == 0) {  // start and finish: a chequered band along the top edge
      // The band has 8 cells across and two rows, each row half a cell high. Cells alternate black
      // and white across and down.
      const double cell = side / 8;
      for (int n = 0; n < 8; ++n)
        for (int r = 0; r < 2; ++r)
          sheet.fill_rect(left + n * cell, top + r * cell / 2, left + (n + 1) * cell, top + (r + 1) * cell / 2,
                          (n + r) % 2 ? kBlack : kWhite);
    }
    // Above the square, so the label hides nothing of it; below it at the top edge.
    const double above = top - line - label_height(size);
    label(sheet, left - line, above >= 0 ? above : top + side + line, k == 0 ? "1 Start/Ziel" : std::to_string(k + 1),
          size, kSquareColour);
  }
}

void draw_start(TrackPicture& picture, const Track& track) {
  Sheet& sheet = picture.sheet;
  // Heading 0 drives down the screen, 90 left.
  const double radians = double(track.start_heading) * 3.14159265358979 / 180.0;
  // At heading 90, sin is 1, so the direction is (-1, 0); at 0 it is (0, 1).
  const double dx = -std::sin(radians), dy = std::cos(radians);
  const auto [x, y] = picture.on_sheet(track.start.x, track.start.y);
  // The arrow is at least 36 pixels long. At scale 0.5 it is 60 long, with width about 6.7 and a
  // head of about 20.
  const double length = std::max(36.0, 120 * picture.scale);
  const double width = std::max(3.0, length / 9);
  const double tip_x = x + dx * length, tip_y = y + dy * length;
  const double head = width * 3;
  // The head is the tip plus two back corners, one head length behind it and 0.6 of that to each
  // side.
  const std::array<std::array<double, 2>, 3> arrow_head{
      {{tip_x, tip_y},
       {tip_x - dx * head - dy * head * 0.6, tip_y - dy * head + dx * head * 0.6},
       {tip_x - dx * head + dy * head * 0.6, tip_y - dy * head - dx * head * 0.6}}};
  // The shaft stops 0.8 of the head short of the tip, so it ends inside the triangle rather than
  // at its point.
  const double shaft_end = length - head * 0.8;
  // The white shaft and disc are wider and drawn first, so they show as an outline around the red
  // ones drawn after.
  sheet.segment(x, y, x + dx * shaft_end, y + dy * shaft_end, width + 3, kWhite);
  sheet.disc(x, y, width * 1.2 + 1.5, kWhite);
  sheet.segment(x, y, x + dx * shaft_end, y + dy * shaft_end, width, kStartColour);
  sheet.triangle(arrow_head, kStartColour);
  sheet.disc(x, y, width * 1.2, kStartColour);
}

void draw_barriers(TrackPicture& picture, const Track& track, const pictures::Pixels& barrier) {
  const double line = std::max(1.5, picture.scale * 3);
  for (const Corner& stack : track.stacks) {
    const auto [left, top] = picture.on_sheet(stack.x, stack.y);
    // Each barrier box is the barrier picture's own size, scaled.
    const double right = left + barrier.width * picture.scale, bottom = top + barrier.height * picture.scale;
    picture.sheet.outline_rect(left, top, right, bottom, line + 2, kBlack);
    picture.sheet.outline_rect(left, top, right, bottom, line, kBarrierColour);
  }
}

}  // namespace

std::optional<double> picture_scale(const std::string& text) {
  std::size_t end = 0;
  double scale = 0;
  try {
    // std::stod throws when the text starts with no number or the value is out of range; both give
    // nullopt.
    scale = std::stod(text, &end);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Trailing text is refused. The negated range test also rejects NaN, which fails both
  // comparisons.
  if (end != text.size() || !(scale >= 0.01 && scale <= 4)) return std::nullopt;
  return scale;
}

SheetPoint TrackPicture::on_sheet(double world_x, double world_y) const {
  const SheetPoint picture = to_picture(SheetPoint{world_x, world_y});
  // The ring is added in picture pixels before scaling, because the sheet includes the ring.
  return {(picture.x + kFillerRing) * scale, (picture.y + kFillerRing) * scale};
}

TrackPicture draw_track_picture(const std::string& track_dir, double scale) {
  const Track track = read_track(track_dir);
  const pictures::Pixels barrier =
      pictures::decode_picture(track_dir + "/" + kBarrierPicture, game::kLargestBarrierSide);
  const pictures::Pixels whole = whole_track(track_dir, track);
  // A scale of zero or less means fit: the longer side becomes kPictureLongSide.
  if (scale <= 0) scale = double(kPictureLongSide) / std::max(whole.width, whole.height);
  const int width = std::max(1, int(std::lround(whole.width * scale)));
  const int height = std::max(1, int(std::lround(whole.height * scale)));
  // The scale is recomputed from the rounded width, so markers match the resized picture. A
  // picture 1000 wide at 0.3333 gives 333 and scale 0.333.
  TrackPicture picture{Sheet(track_folder::resized(whole, width, height)), double(width) / whole.width};
  // The picture's own edge, where the filler ring begins.
  const double edge = kFillerRing * picture.scale;
  // A thin black line marks where the tiles end and the ring begins.
  picture.sheet.outline_rect(edge, edge, width - edge, height - edge, 1, kBlack);
  draw_barriers(picture, track, barrier);
  draw_squares(picture, track);
  draw_start(picture, track);
  if (const float best = read_best_time(track.best_time_line); best > 0)
    label(picture.sheet, 8, 8, "Beste Zeit: " + hud_time(best), std::clamp(width / 75, 11, 22), kWhite);
  return picture;
}

}  // namespace trackkit
