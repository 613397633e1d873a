// kurvenjagd-track picture --line --against: a lap's line coloured by the time it gains or
// loses against a reference lap at the same distance along the lap.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"
#include "replay/replay.h"
#include "support/game_dir.h"
#include "support/kit_run.h"
#include "trackkit/raced_lap.h"
#include "trackkit/time_loss.h"
#include "trackkit/time_loss_picture.h"
#include "trackkit/track_picture.h"

namespace {

using test_support::GameDir;
using test_support::kit;
using test_support::KitRun;
using trackkit::LapPoint;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A straight lap: the car drives right from square 1 through squares 2 and 3 and reverses
// back into square 1. Without steering it keeps to one line however fast it goes, so two
// laps differ only in time.
test_support::TrackSpec straight_track() {
  test_support::TrackSpec track = test_support::track("gerade", "Gerade");
  track.width = 1400;
  track.height = 400;
  const auto x = [](int picture_x) { return std::to_string(game::kWorldOffsetX + picture_x); };
  const auto y = [](int picture_y) { return std::to_string(game::kWorldOffsetY + picture_y); };
  track.data_lines = {"1400", "400", x(100), y(200), "270", x(25), y(125), x(500), y(125), x(1000), y(125), "0", ""};
  return track;
}

// Full throttle, with `coast` frames off it after the first 90, then brake and reverse home.
std::string straight_lap(int coast) {
  const std::string start = "tap S\nwait 1\ntap Enter\nwait 0\ndown Up\nwait 90\n";
  const std::string slowed = coast > 0 ? "up Up\nwait " + std::to_string(coast) + "\ndown Up\n" : "";
  return start + slowed + "wait 100\nup Up\ndown Down\nwait 40\nup Down\ndown R\nwait 900\nup R\nwait 5\ntap Escape\n";
}

enum class Shade { kAlike, kGaining, kLosing };

// How the line looks at the first point of `lap` past picture x `from`.
Shade shade_past(const std::vector<LapPoint>& lap, const std::vector<double>& lost, int from) {
  std::size_t n = 0;
  while (n + 1 < lap.size() && lap[n].x < game::kWorldOffsetX + from) ++n;
  const trackkit::Rgb colour = trackkit::time_loss_colour(lost[n]);
  if (colour == trackkit::time_loss_colour(0)) return Shade::kAlike;
  return colour[1] > colour[0] ? Shade::kGaining : Shade::kLosing;
}

TEST(LapPicture, ColoursWhereTheLapGainsOrLosesAgainstTheReference) {
  GameDir dir({straight_track()});
  dir.write("flott.keys", straight_lap(0));
  dir.write("langsam.keys", straight_lap(25));
  const std::vector<LapPoint> fast = trackkit::last_counted_lap("maps/gerade", "flott.keys").points;
  const std::vector<LapPoint> slow = trackkit::last_counted_lap("maps/gerade", "langsam.keys").points;
  ASSERT_GT(slow.back().ms, fast.back().ms + 100);

  constexpr Shade alike = Shade::kAlike, gaining = Shade::kGaining, losing = Shade::kLosing;
  // The coast starts after 90 frames of throttle, at picture x 376; by picture x
  // 900 the slow lap is back at top speed, behind but losing no more.
  struct Case {
    const char* name;
    const std::vector<LapPoint>& lap;
    const std::vector<LapPoint>& reference;
    Shade before_coast, at_coast, at_top_speed;
  };
  const Case cases[] = {
      {"a lap against itself", fast, fast, alike, alike, alike},
      {"the fast lap against the slow", fast, slow, alike, gaining, alike},
      {"the slow lap against the fast", slow, fast, alike, losing, alike},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> lost = trackkit::ms_lost(c.lap, c.reference);
    EXPECT_EQ(shade_past(c.lap, lost, 250), c.before_coast);
    EXPECT_EQ(shade_past(c.lap, lost, 400), c.at_coast);
    EXPECT_EQ(shade_past(c.lap, lost, 900), c.at_top_speed);
  }
}

// An author lap is the flying second lap of its script: that lap, not the standing first,
// is the one compared.
TEST(LapPicture, TakesTheLastLapAScriptCounts) {
  test_support::TrackSpec waldring = test_support::track("waldring", "Waldring");
  waldring.copy_from = test_support::bundled_track("waldring");
  GameDir dir({waldring});
  const std::string keys = dir.read("maps/waldring/author.keys");
  const std::string tag = "# Autorenzeit: ";
  const std::size_t at = keys.find(tag);
  ASSERT_NE(at, std::string::npos);
  const std::string author_time = keys.substr(at + tag.size(), keys.find('\n', at) - at - tag.size());
  const trackkit::RacedLap lap = trackkit::last_counted_lap("maps/waldring", "maps/waldring/author.keys");
  EXPECT_EQ(game::low_bytes(game::GetFloat(lap.seconds, 3)), author_time);
}

// The first lap time the replay runner's trace shows for a script, as the HUD shows it.
std::string traced_lap_time(const GameDir& dir, const std::string& script) {
  replay::Options options;
  options.game_dir = dir.root();
  options.script = dir.read(script);
  options.trace = dir.root() / "trace.csv";
  replay::run(options);
  std::istringstream rows(dir.read("trace.csv"));
  for (std::string row; std::getline(rows, row);) {
    std::vector<std::string> columns;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, ',');) columns.push_back(cell);
    if (columns[9] == "2") return game::low_bytes(game::GetFloat(std::stof(columns[13]), 3));
  }
  return "no lap";
}

TEST(LapPicture, CommandDrawsTheLapsAndNamesTheFileThatHasNone) {
  GameDir dir({straight_track()});
  dir.write("flott.keys", straight_lap(0));
  dir.write("langsam.keys", straight_lap(25));
  const KitRun drawn = kit({"picture", "maps/gerade", "bild.png", "--line", "langsam.keys", "--against", "flott.keys"});
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_TRUE(contains(drawn.out, "drew bild.png (1600 x 711), the lap " + traced_lap_time(dir, "langsam.keys") +
                                      " against " + traced_lap_time(dir, "flott.keys") + "\n"))
      << drawn.out;
  // On the line, red where the slow lap coasted, pale once it is back at top speed.
  const trackkit::TrackPicture bare = trackkit::draw_track_picture("maps/gerade");
  const pictures::Pixels picture = pictures::decode_picture("bild.png");
  const auto pixel_at = [&](int picture_x) {
    const trackkit::SheetPoint at =
        bare.on_sheet(game::kWorldOffsetX + picture_x, game::kWorldOffsetY + 200);  // the car's centre line
    const std::uint8_t* p = picture.at(int(at.x), int(at.y));
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  const std::array<int, 3> coasting = pixel_at(400), at_top_speed = pixel_at(900);
  EXPECT_GT(coasting[0], coasting[1] + 60) << coasting[0] << " " << coasting[1] << " " << coasting[2];
  EXPECT_GT(std::min({at_top_speed[0], at_top_speed[1], at_top_speed[2]}), 230) << at_top_speed[1];

  dir.write("leer.keys", "tap S\nwait 1\ntap Enter\nwait 0\ndown Up\nwait 20\ntap Escape\n");
  dir.write("kaputt.keys", "tap S\nwait 1\nhold Up\n");
  std::filesystem::create_directories(dir.root() / "woanders/maps");
  std::filesystem::copy(dir.root() / "maps/gerade", dir.root() / "woanders/maps/gerade");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"a lap without its reference",
       {"picture", "maps/gerade", "bild.png", "--line", "flott.keys"},
       2,
       "--line and --against go together"},
      {"a missing script",
       {"picture", "maps/gerade", "bild.png", "--line", "fehlt.keys", "--against", "flott.keys"},
       1,
       "fehlt.keys: file not found"},
      {"a script without a counted lap",
       {"picture", "maps/gerade", "bild.png", "--line", "flott.keys", "--against", "leer.keys"},
       1,
       "leer.keys: counts no lap on gerade"},
      {"a script with a bad line",
       {"picture", "maps/gerade", "bild.png", "--line", "kaputt.keys", "--against", "flott.keys"},
       1,
       "kaputt.keys: line 3: unknown step"},
      {"a track outside a game folder",
       {"picture", "woanders/maps/gerade", "bild.png", "--line", "flott.keys", "--against", "flott.keys"},
       1,
       "woanders/maps/gerade: lies in no game folder's maps/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KitRun run = kit(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(contains(run.err, c.says)) << run.err;
  }
}

}  // namespace
