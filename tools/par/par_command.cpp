/*
 * Implements the par subcommand. It starts the track, computes the shortest-route bound on a
 * second thread while the guide is built, and searches the flying lap. It then proves the lap by
 * replaying its key script. From the proven best time it prints the HUD time, splits, bound, medal
 * times and short-cut warnings, and it writes the key script when asked. run_par turns usage
 * errors into exit code 2 and other exceptions into 1.
 */
#include "par/par_command.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <ostream>
#include <stdexcept>

#include "common/arguments.h"
#include "game/state/track_format.h"
#include "par/flying_lap.h"
#include "par/lap_script.h"
#include "par/proof.h"
#include "par/search.h"
#include "par/shortest_lap.h"
#include "platform/files.h"
#include "platform/utf8_path.h"
#include "trackkit/medals.h"

namespace par {

namespace {

struct Arguments {
  std::string track_dir;
  double expected_seconds = 0;  // 0: none given
  std::string keys, line;
};

Arguments parse(const std::vector<std::string>& args) {
  // args[0] is skipped, so args must hold at least that first element.
  const arguments::Arguments given(std::vector<std::string>(args.begin() + 1, args.end()),
                                   {{"--seconds"}, {"--keys"}, {"--line"}});
  Arguments parsed;
  if (given.words().empty()) throw arguments::UsageError("par takes TRACKDIR");
  if (given.words().size() > 1)
    throw arguments::UsageError("par takes one TRACKDIR, got also \"" + given.words()[1] + "\"");
  parsed.track_dir = given.words().front();
  parsed.keys = given.value("--keys").value_or("");
  parsed.line = given.value("--line").value_or("");
  // strtod must use the whole text and give more than 0 and less than 3600 seconds: "90s" fails on
  // the trailing s, "0" fails the range, and "nan" fails the negated test.
  if (const std::optional<std::string> value = given.value("--seconds")) {
    char* end = nullptr;
    parsed.expected_seconds = std::strtod(value->c_str(), &end);
    if (value->empty() || *end != '\0' || !(parsed.expected_seconds > 0 && parsed.expected_seconds < 3600))
      throw arguments::UsageError("--seconds takes a lap time in seconds, got \"" + *value + "\"");
  }
  return parsed;
}

// Three decimals: 61.5 gives "61.500".
std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The message follows which NoWay fields are set: a positive from names both squares, a positive
// to alone means no way from the start, and {0, 0} means routes lead round yet the search gave up.
std::string no_lap_reason(const NoWay& no_way) {
  const std::string to = "square " + std::to_string(no_way.to);
  if (no_way.from > 0)
    return "no route from square " + std::to_string(no_way.from) + " to " + to + " keeps clear of the tyre stacks";
  if (no_way.to > 0) return "no route from the start to " + to + " keeps clear of the tyre stacks";
  return "the search gave up, though a route round keeps clear of the tyre stacks";
}

int par_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Arguments arguments = parse(args);
  const auto began = std::chrono::steady_clock::now();
  const TrackRun track = start_track(platform::utf8_path(arguments.track_dir));
  // The bound's finer grid takes as long as the guide: one on each core.
  std::future<double> bound = std::async(std::launch::async, [&track] { return shortest_lap(track); });
  const Guide guide = lap_guide(track);
  const double bound_route = bound.get();
  // bound_route is in pixels: dividing by kFastestStep gives frames and by 60 gives seconds, so
  // 6000 px at a step of 5 is 1200 frames, or 20 s.
  const double bound_seconds = bound_route / kFastestStep / 60.0;

  SearchSettings settings;
  const auto progress = [&](int lap, int frame) {
    // Reports every 120th frame, two seconds of race, overwriting one line through the carriage
    // return; the newline after the search ends it.
    if (frame % 120 != 0) return;
    err << "\rkurvenjagd-track: par: lap " << lap << ", frame " << frame << "   " << std::flush;
  };
  const FlyingLap lap = search_flying_lap(track, guide, settings, progress);
  const std::vector<Keys>& keys = lap.keys;
  err << "\n";
  if (keys.empty()) {
    err << "kurvenjagd-track: par: found no lap on " << arguments.track_dir << ": " << no_lap_reason(lap.no_way)
        << "\n";
    return 1;
  }

  // The proof replays this script without a comment. arguments.line goes to prove as the path for
  // the drawn line, and it is empty when --line was not given.
  const std::string unproven = lap_script(track.menu_position, keys, "");
  const ProvenLap proven = prove(track.game_dir, track.folder, unproven, platform::utf8_path(arguments.line));
  // A best of zero or less means the replay counted no lap, so nothing about par is printed.
  if (proven.best <= 0) {
    err << "kurvenjagd-track: par: the replayed lap did not count on " << arguments.track_dir << "\n";
    return 1;
  }
  const double search_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // Medals come from the HUD's text of the best time, turned back into milliseconds.
  const trackkit::Medals medals = trackkit::medals_for(*trackkit::milliseconds(trackkit::hud_time(proven.best)));

  out << track.folder << ": par " << trackkit::hud_time(proven.best) << " (" << proven.frames << " frames; Beste_Zeit "
      << proven.best_in_trace << ")\n";
  out << "  splits: square 1 to 2 " << seconds(proven.split_ms[0] / 1000.0) << ", 2 to 3 "
      << seconds(proven.split_ms[1] / 1000.0) << ", 3 to 1 " << seconds(proven.split_ms[2] / 1000.0) << "\n";
  out << "  lower bound " << seconds(bound_seconds) << " (route of " << std::lround(bound_route) << " px at "
      << kFastestStep << " px a frame, turning ignored); par / bound " << seconds(proven.best / bound_seconds) << "\n";
  out << "  medals: author " << trackkit::medal_text(medals.author_ms) << ", gold "
      << trackkit::medal_text(medals.gold_ms) << ", silver " << trackkit::medal_text(medals.silver_ms) << ", bronze "
      << trackkit::medal_text(medals.bronze_ms) << "\n";
  out << "  searched in " << seconds(search_seconds) << " s\n";
  // Warns when the bound is under 80 % of the expected time: with 60 s expected, any bound under
  // 48 s warns.
  if (arguments.expected_seconds > 0 && bound_seconds < 0.8 * arguments.expected_seconds)
    out << "  warning: the shortest route allows " << seconds(bound_seconds) << " s, far below the "
        << seconds(arguments.expected_seconds) << " s expected: look for a short cut\n";

  // Frames are named as the key script counts them.
  for (const OffRoad& stretch :
       likely_short_cuts(platform::utf8_path(arguments.track_dir), track, counted_lap(track, lap)))
    out << "  warning: the lap runs on grass for " << stretch.frames << " frames from frame "
        << lap.counted_from + std::size_t(stretch.first_frame) + 1 << ", around (" << stretch.x << ", " << stretch.y
        << ") of the picture: a short cut?\n";

  if (!arguments.keys.empty()) {
    // Drops kParComment's first two characters; lap_script then writes each of the two comment
    // lines with its own "# ".
    const std::string comment = std::string(trackkit::kParComment).substr(2) + " " + trackkit::hud_time(proven.best) +
                                "\n" + "kurvenjagd-track par: Beste_Zeit " + proven.best_in_trace + " after " +
                                std::to_string(proven.frames) + " frames";
    // Same keys as the proven script, now carrying the comment.
    platform::replace_file(arguments.keys, lap_script(track.menu_position, keys, comment));
    out << "  keys in " << arguments.keys << "\n";
  }
  if (!arguments.line.empty()) out << "  line in " << arguments.line << "\n";
  return 0;
}

}  // namespace

int run_par(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    // Usage errors exit with 2 and the usage problem; any other std::exception exits with 1 after
    // its message.
    return par_command(args, out, err);
  } catch (const arguments::UsageError& error) {
    err << arguments::usage_problem("kurvenjagd-track", error) << "\n";
    return 2;
  } catch (const std::exception& error) {  // platform::FileError, a catalogue without the track
    err << "kurvenjagd-track: par: " << error.what() << "\n";
    return 1;
  }
}

// Pairs the name par and its usage and help texts with run_par.
const trackkit::Command kParCommand = {
    "par", "par TRACKDIR [--seconds S] [--keys OUT.keys] [--line OUT.png]",
    "par     finds the fastest lap the game allows on TRACKDIR (a folder in a game folder's\n"
    "        maps/) and proves it by replaying it: prints the par as the HUD shows it, its\n"
    "        frames, splits and medal times, and the lower bound of the shortest route.\n"
    "        --keys writes the lap as a key script for kurvenjagd-replay (author.keys in the\n"
    "        track's folder makes it the track's author lap), --line draws it, --seconds S\n"
    "        warns when the shortest route allows far less than the S seconds expected.\n",
    run_par};

}  // namespace par
