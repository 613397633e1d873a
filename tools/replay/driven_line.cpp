/*
 * Splits a recorded race into completed laps where the lap counter changes, colours each frame's
 * step by speed, and draws the whole line thin and the fastest lap thick over a black outline,
 * then the lap list and a speed legend. completed_laps feeds both the list and the drawing, and
 * best_of picks the lowest time among them.
 */
#include "replay/driven_line.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "trackkit/medals.h"
#include "trackkit/text_box.h"

namespace replay {
namespace {

using trackkit::Rgb;

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};
using trackkit::text_box, trackkit::text_size;

struct Lap {
  std::size_t first = 0, last = 0;  // frames from the crossing that began it to the one that ended it
  int number = 0;                   // as the HUD counts: lap N ends when it shows N + 1
  float time = 0;
};

std::vector<Lap> completed_laps(const Race& race) {
  std::vector<Lap> laps;
  std::size_t began = 0;
  for (std::size_t n = 1; n < race.frames.size(); ++n) {
    const RaceFrame& frame = race.frames[n];
    if (frame.lap == race.frames[n - 1].lap) continue;
    // A change of count ends one lap and begins the next, but only from the second crossing and
    // with a recorded time. The drive to the first crossing is never listed: with changes 0→1 at
    // frame 100 and 1→2 at 900, lap 1 spans frames 100 to 900.
    if (frame.lap >= 2 && frame.last_lap > 0) laps.push_back({began, n, frame.lap - 1, frame.last_lap});
    began = n;
  }
  return laps;
}

// Callers pass laps that are not empty; on a tie the earliest lap wins.
std::size_t best_of(const std::vector<Lap>& laps) {
  return std::size_t(
      std::min_element(laps.begin(), laps.end(), [](const Lap& a, const Lap& b) { return a.time < b.time; }) -
      laps.begin());
}

// Slow blue through cyan, green and yellow to fast red.
Rgb speed_colour(float speed) {
  static constexpr std::array<Rgb, 5> kStops{
      {{40, 70, 255}, {0, 200, 255}, {40, 220, 40}, {255, 220, 0}, {255, 30, 30}}};
  // Speed falls into four spans between five stops. Speed 3 gives at = 1.5, halfway from cyan to
  // green. low is capped so that speed 8 or more lands at t = 1 on red.
  const double at = std::clamp(double(std::fabs(speed)) / kLegendTopSpeed, 0.0, 1.0) * (kStops.size() - 1);
  const std::size_t low = std::min(std::size_t(at), kStops.size() - 2);
  const double t = at - double(low);
  Rgb colour{};
  for (std::size_t c = 0; c < 3; ++c)
    colour[c] = std::uint8_t(std::lround(kStops[low][c] + (kStops[low + 1][c] - kStops[low][c]) * t));
  return colour;
}

void draw_frames(trackkit::TrackPicture& picture, const Race& race, std::size_t first, std::size_t last,
                 double thickness) {
  // Each step takes the colour of its end frame's speed; first equal to last draws nothing.
  for (std::size_t n = first; n + 1 <= last; ++n) {
    const RaceFrame& a = race.frames[n];
    const RaceFrame& b = race.frames[n + 1];
    const trackkit::SheetPoint from = picture.on_sheet(a.x, a.y), to = picture.on_sheet(b.x, b.y);
    picture.sheet.segment(from.x, from.y, to.x, to.y, thickness, speed_colour(b.speed));
  }
}

void draw_outline(trackkit::TrackPicture& picture, const Race& race, const Lap& lap, double thickness) {
  // Three times the width plus two, drawn under the coloured best lap, leaves a one-pixel black
  // rim on each side.
  for (std::size_t n = lap.first; n < lap.last; ++n) {
    const RaceFrame& a = race.frames[n];
    const RaceFrame& b = race.frames[n + 1];
    const trackkit::SheetPoint from = picture.on_sheet(a.x, a.y), to = picture.on_sheet(b.x, b.y);
    picture.sheet.segment(from.x, from.y, to.x, to.y, thickness, kBlack);
  }
}

void draw_legend(trackkit::Sheet& sheet) {
  const std::string title = "Tempo in Pixel pro Bild";
  const int bar_height = text_size(sheet) * 2 / 3, label_height = trackkit::Sheet::line_height(text_size(sheet));
  text_box(sheet, {title}, false, true, bar_height + label_height + 4);
  const int pad = trackkit::kBoxPad, left = trackkit::kBoxMargin + pad;
  const int width = trackkit::Sheet::text_width(title, text_size(sheet));
  // The bar sits above its labels, 2 pixels apart, in the extra height text_box was asked to add
  // below the title.
  const int bar_top = sheet.height() - trackkit::kBoxMargin - pad - label_height - bar_height - 2;
  for (int x = 0; x < width; ++x)
    sheet.fill_rect(left + x, bar_top, left + x + 1, bar_top + bar_height,
                    speed_colour(float(x) / float(width - 1) * kLegendTopSpeed));
  // Labels go every 2 up to 8, centred under their colour and clamped so none runs past the bar's
  // right end.
  for (int value = 0; value <= int(kLegendTopSpeed); value += 2) {
    const std::string text = std::to_string(value);
    const int x = left + int(std::lround(double(width - 1) * value / kLegendTopSpeed)) -
                  trackkit::Sheet::text_width(text, text_size(sheet)) / 2;
    sheet.text(std::clamp(x, left - 4, left + width - trackkit::Sheet::text_width(text, text_size(sheet))),
               bar_top + bar_height + 2, text, text_size(sheet), kWhite);
  }
}

}  // namespace

std::vector<std::string> lap_lines(const Race& race) {
  const std::vector<Lap> laps = completed_laps(race);
  std::vector<std::string> lines;
  for (std::size_t n = 0; n < laps.size(); ++n)
    lines.push_back("Runde " + std::to_string(laps[n].number) + ": " + trackkit::hud_time(laps[n].time) +
                    (n == best_of(laps) ? " (beste)" : ""));
  return lines;
}

void draw_driven_line(trackkit::TrackPicture& picture, const Race& race) {
  const double thin = std::max(2.0, 5 * picture.scale);
  // The thin line of every frame goes first, so the best lap is drawn over it.
  if (!race.frames.empty()) draw_frames(picture, race, 0, race.frames.size() - 1, thin);
  const std::vector<Lap> laps = completed_laps(race);
  if (!laps.empty()) {
    const Lap& best = laps[best_of(laps)];
    draw_outline(picture, race, best, thin * 3 + 2);
    draw_frames(picture, race, best.first, best.last, thin * 3);
  }
  const std::vector<std::string> lines = lap_lines(race);
  // A race with no finished lap still gets a box that says so.
  text_box(picture.sheet, lines.empty() ? std::vector<std::string>{"keine Runde beendet"} : lines, true, false);
  draw_legend(picture.sheet);
}

}  // namespace replay
