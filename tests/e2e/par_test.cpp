// kurvenjagd-track par on a small fixture track: the lap it finds replays to exactly the
// par it prints, the search gives the same keys every run, links in the maps folder are
// never followed, and bad arguments are refused.
#include <gtest/gtest.h>

#include <sstream>

#include "game/state/track_format.h"
#include "par/par_command.h"
#include "replay/replay.h"
#include "support/game_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::GameDir;

struct ParRun {
  int status;
  std::string out, err;
};

ParRun par(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = par::run_par(args, out, err);
  return {status, out.str(), err.str()};
}

std::string line(const std::string& text, int index) {
  std::istringstream in(text);
  std::string found;
  for (int i = 0; i <= index; ++i) std::getline(in, found);
  return found;
}

// The last field of the trace's last row.
std::string last_best_time(const std::string& trace) {
  const std::string last = trace.substr(trace.find_last_of('\n', trace.size() - 2) + 1);
  return last.substr(last.find_last_of(',') + 1, last.find_last_not_of("\r\n") - last.find_last_of(','));
}

TEST(Par, TheLapReplaysToExactlyThePrintedParAndIsFoundAlikeEachTime) {
  GameDir dir({test_support::track()});
  const std::string track = (dir.root() / "maps" / "oval").string();
  // A shared folder beside it with links back into the game folder: the proof's copy of
  // the game folder follows none of them, or it would copy without end.
  fs::create_directories(dir.root() / "maps" / "geteilt");
  std::error_code no_links;
  fs::create_directory_symlink(".", dir.root() / "maps" / "geteilt" / "hier", no_links);
  fs::create_directory_symlink("../..", dir.root() / "maps" / "geteilt" / "spiel", no_links);
  fs::create_directory_symlink("..", dir.root() / "maps" / "oval" / "maps", no_links);
  const ParRun first = par({"par", track, "--keys", (dir.root() / "first.keys").string()});
  ASSERT_EQ(first.status, 0) << first.err;
  const ParRun second = par({"par", track, "--keys", (dir.root() / "second.keys").string()});
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string keys = dir.read("first.keys");
  EXPECT_EQ(keys, dir.read("second.keys"));

  // "# Autorenzeit: 5.016", then "# kurvenjagd-track par: Beste_Zeit 5.01599979 after 301 frames".
  const std::string hud = line(keys, 0).substr(std::string("# Autorenzeit: ").size());
  const std::string best = line(keys, 1).substr(std::string("# kurvenjagd-track par: Beste_Zeit ").size());
  EXPECT_NE(first.out.find("oval: par " + hud + " "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("Beste_Zeit " + best.substr(0, best.find(' ')) + ")"), std::string::npos) << first.out;

  replay::Options options;
  options.game_dir = dir.root();  // a best time saved here does not matter any more
  options.script = keys;
  options.trace = dir.root() / "trace.csv";
  ASSERT_EQ(replay::run(options), 0);
  EXPECT_EQ(last_best_time(dir.read("trace.csv")), best.substr(0, best.find(' ')));
}

// The default oval with its tyre stacks replaced, given as picture corners.
test_support::TrackSpec oval_with_stacks(const std::vector<std::pair<int, int>>& stacks) {
  test_support::TrackSpec spec = test_support::track();
  spec.data_lines = GameDir::default_data(spec.width, spec.height);
  spec.data_lines.resize(spec.data_lines.size() - 4);  // the stack count, one stack, the best time
  spec.data_lines.push_back(std::to_string(stacks.size()));
  for (const auto& [x, y] : stacks) {
    spec.data_lines.push_back(std::to_string(x + game::kWorldOffsetX));
    spec.data_lines.push_back(std::to_string(y + game::kWorldOffsetY));
  }
  spec.data_lines.push_back("");
  return spec;
}

// The car's box at the start (100, 400) lies 4 pixels clear of a stack above and one below
// it, and the game drives on out of the gap; the search steers clear of wherever the box
// might touch a stack, and must not give up on a car that starts there. Where stacks ring
// square 3 round, no lap exists, and par names the leg that has no route.
TEST(Par, FindsALapFromBesideAStackAndNamesTheLegWithoutARoute) {
  std::vector<std::pair<int, int>> ring;  // square 3 spans (825, 325) to (975, 475)
  for (int i = 0; i <= 6; ++i) {
    ring.push_back({785 + i * 206 / 6, 285});
    ring.push_back({785 + i * 206 / 6, 491});
    if (i > 0 && i < 6) {
      ring.push_back({785, 285 + i * 206 / 6});
      ring.push_back({991, 285 + i * 206 / 6});
    }
  }
  const struct {
    const char* layout;
    std::vector<std::pair<int, int>> stacks;
    int status;
    const char* said;
  } cases[] = {
      {"the start between two stacks", {{88, 364}, {88, 412}}, 0, "oval: par "},
      {"square 3 ringed by stacks", ring, 1, "no route from square 2 to square 3 keeps clear of the tyre stacks"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    GameDir dir({oval_with_stacks(c.stacks)});
    // par proves a lap by replaying it: status 0 only when the game counted it.
    const ParRun run = par({"par", (dir.root() / "maps" / "oval").string()});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
  }
}

TEST(Par, RefusesWhatItCannotSearch) {
  GameDir dir({test_support::track()});
  const std::string track = (dir.root() / "maps" / "oval").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{"par"}, 2, "par takes TRACKDIR"},
      {{"par", track, "--seconds", "zehn"}, 2, "--seconds takes a lap time in seconds"},
      {{"par", track, "--seconds", "-3"}, 2, "--seconds takes a lap time in seconds"},
      {{"par", track, "--keys"}, 2, "--keys needs a value"},
      {{"par", track, "--kees", "x.keys"}, 2, "unknown argument '--kees'"},
      {{"par", track, track}, 2, "par takes one TRACKDIR"},
      {{"par", (dir.root() / "maps" / "nowhere").string()}, 1, "does not list the track nowhere"},
  };
  for (const Case& c : cases) {
    const ParRun run = par(c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
