/*
 * Draws a lap's line over a track picture, coloured from ms_lost, then a corner box with both lap
 * times and their difference, and a legend box with a colour bar. time_loss_colour gives the
 * colours for both the line and the bar, so the two always read alike. The line is drawn in two
 * passes: first a black band for the whole lap, then the coloured band over it.
 */
#include "trackkit/time_loss_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "trackkit/medals.h"
#include "trackkit/text_box.h"
#include "trackkit/time_loss.h"

namespace trackkit {
namespace {

constexpr Rgb kAlike{245, 245, 245}, kGaining{20, 210, 60}, kLosing{235, 30, 30}, kBlack{0, 0, 0};

// The difference of two lap times in the digits the HUD shows of each.
std::string difference_text(float seconds, float reference) {
  // Both times are first written as the HUD writes them and read back as whole milliseconds, so
  // the difference matches the two times shown above it.
  const int ms = *milliseconds(hud_time(seconds)) - *milliseconds(hud_time(reference));
  // A tie takes the plus sign.
  return (ms < 0 ? "-" : "+") + medal_text(std::abs(ms));
}

void draw_legend(Sheet& sheet) {
  const int size = text_size(sheet);
  const std::vector<std::string> title{
      "Zeit gegen die Referenz", "je " + std::to_string(int(kStretch)) + " Pixel:", "gewonnen - gleich - verloren"};
  const int bar_height = size * 2 / 3, label_height = Sheet::line_height(size);
  // The extra height holds the colour bar, the scale labels under it, and 2 pixels above and below
  // the bar.
  text_box(sheet, title, false, true, bar_height + label_height + 4);
  int width = 0;
  for (const std::string& line : title) width = std::max(width, Sheet::text_width(line, size));
  const int left = kBoxMargin + kBoxPad;
  // The bar's top is worked out upward from the inside bottom of the box: first the labels, then a
  // 2-pixel gap, then the bar.
  const int bar_top = sheet.height() - kBoxMargin - kBoxPad - label_height - bar_height - 2;
  // Each pixel column maps linearly onto -50 to +50 ms. The first column is full green, the middle
  // is near pale, and the last is full red.
  for (int x = 0; x < width; ++x)
    sheet.fill_rect(left + x, bar_top, left + x + 1, bar_top + bar_height,
                    time_loss_colour((2.0 * x / (width - 1) - 1) * kFullColourMs));
  const std::string full = std::to_string(int(kFullColourMs)) + " ms";
  sheet.text(left, bar_top + bar_height + 2, "-" + full, size, {255, 255, 255});
  sheet.text(left + width / 2 - Sheet::text_width("0", size) / 2, bar_top + bar_height + 2, "0", size, {255, 255, 255});
  sheet.text(left + width - Sheet::text_width("+" + full, size), bar_top + bar_height + 2, "+" + full, size,
             {255, 255, 255});
}

}  // namespace

Rgb time_loss_colour(double ms_lost) {
  // With kAlikeMs 4 and kFullColourMs 50, a loss of 27 ms gives t = (27 - 4) / 46 = 0.5, halfway
  // from pale to red. A loss of 4 ms or less stays pale.
  const double t = std::clamp((std::fabs(ms_lost) - kAlikeMs) / (kFullColourMs - kAlikeMs), 0.0, 1.0);
  const Rgb& full = ms_lost < 0 ? kGaining : kLosing;
  Rgb colour{};
  for (std::size_t c = 0; c < 3; ++c) colour[c] = std::uint8_t(std::lround(kAlike[c] + (full[c] - kAlike[c]) * t));
  return colour;
}

void draw_time_loss(TrackPicture& picture, const RacedLap& raced, const RacedLap& reference) {
  const std::vector<LapPoint>& lap = raced.points;
  const std::vector<double> lost = ms_lost(lap, reference.points);
  // The band is never thinner than 3 pixels, so it stays visible on small pictures.
  const double thickness = std::max(3.0, 12 * picture.scale);
  // The black pass is 2 pixels wider and is drawn first, so it shows 1 pixel on each side of the
  // coloured band.
  for (const double width : {thickness + 2, thickness})
    for (std::size_t n = 1; n < lap.size(); ++n) {
      const SheetPoint from = picture.on_sheet(lap[n - 1].x, lap[n - 1].y), to = picture.on_sheet(lap[n].x, lap[n].y);
      picture.sheet.segment(from.x, from.y, to.x, to.y, width,
                            width > thickness ? kBlack : time_loss_colour((lost[n - 1] + lost[n]) / 2));
    }
  text_box(picture.sheet,
           {"Runde: " + hud_time(raced.seconds), "Referenz: " + hud_time(reference.seconds),
            "Unterschied: " + difference_text(raced.seconds, reference.seconds)},
           true, false);
  draw_legend(picture.sheet);
}

}  // namespace trackkit
