/*
 * Gathers what the training menu shows for one track and draws it. track_times starts from default
 * lines, then reads the track's best time, merging in a faster one the game holds unsaved, the
 * recorded author time and medal, and the best training laps, turning each into a ready line. A
 * FileError stops reading where it happens and leaves the defaults for the lines still to come.
 * draw_track_times only draws those lines.
 */
#include "training/track_times.h"

#include "game/race/cipher.h"
#include "game/race/track_file.h"
#include "game/race/track_loader.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "platform/warn.h"
#include "trackkit/medals.h"
#include "training/best_laps_file.h"
#include "training/frame_text.h"

namespace training {

namespace {

// The panel's top-left corner.
constexpr float kX = 470, kY = 400;

// A time of 0 or less shows a dash.
std::u16string time_text(std::u16string_view label, int ms) {
  FrameText line;
  line.add(label);
  if (ms > 0)
    line.add_time(ms);
  else
    line.add(u"-");
  return std::u16string(line.view());
}

}  // namespace

TrackTimes track_times(const game::Game& g, int place) {
  TrackTimes times{time_text(u"Bestzeit: ", 0), time_text(u"Autorenzeit: ", 0), u"Medaille: -", {}};
  const std::u16string& mapname = g.MapOrdnerName[std::size_t(place)];
  try {
    const std::string folder = game::track_path(mapname);
    float best = game::read_best_time(game::track_from_lines(game::read_track_lines(folder)).best_time_line);
    // A time the game holds but has not written counts when the file has none or when it is
    // faster.
    if (const auto kept = g.unsaved_best_times.find(mapname); kept != g.unsaved_best_times.end())
      if (best == 0 || kept->second < best) best = kept->second;
    // The float goes through its HUD text and back, so the milliseconds are those the HUD shows; a
    // text that does not parse gives 0, shown as a dash.
    const int best_ms = best > 0 ? trackkit::milliseconds(trackkit::hud_time(best)).value_or(0) : 0;
    times.best = time_text(u"Bestzeit: ", best_ms);
    if (const std::optional<int> author_ms = trackkit::recorded_par(folder)) {
      times.author = time_text(u"Autorenzeit: ", *author_ms);
      // Without a best lap there is no medal to look up.
      const std::string medal = best_ms > 0 ? trackkit::medal_earned(trackkit::medals_for(*author_ms), best_ms) : "";
      // An empty medal or "–" both show as "keine".
      times.medal = u"Medaille: " + (medal.empty() || medal == "–" ? std::u16string(u"keine") : game::latin1(medal));
    }
    const BestLaps training = read_best_laps(folder);
    for (std::size_t i = 0; i < training.laps.size(); ++i) {
      FrameText line;
      // The rank is one digit, since the list holds at most kBestLapsKept laps.
      line.add(std::u16string(1, char16_t(u'1' + i))).add(u".  ").add_time(training.laps[i].ms);
      times.training.push_back(std::u16string(line.view()) + u"   " + game::latin1(training.laps[i].date));
    }
  } catch (const platform::FileError& error) {
    // The warning is all; the lines read so far are still returned.
    platform::warn(error.what());
  }
  return times;
}

void draw_track_times(game::Game& g, const TrackTimes& times) {
  platform::Platform& p = g.p;
  p.set_color(0, 0, 0);
  p.set_alpha(0.5f);
  p.rect(kX, kY, 340, 250);
  p.set_alpha(1);
  p.set_color(255, 255, 255);
  p.set_font(g.Font_ganzgross);
  p.text(kX + 16, kY + 8, u"Training");
  p.set_font(g.Font_gross);
  p.text(kX + 16, kY + 50, times.best);
  p.text(kX + 16, kY + 74, times.author);
  p.text(kX + 16, kY + 98, times.medal);
  p.set_font(g.Font);
  p.text(kX + 16, kY + 132, u"Deine besten Trainingsrunden:");
  // Training laps are listed 18 pixels apart.
  for (std::size_t i = 0; i < times.training.size(); ++i) p.text(kX + 30, kY + 152 + float(i) * 18, times.training[i]);
  if (times.training.empty()) p.text(kX + 30, kY + 152, u"noch keine");
}

}  // namespace training
