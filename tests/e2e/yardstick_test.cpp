// Whole games from fixed key scripts on the bundled tracks, their outputs held against the
// checksums committed in yardstick.sha256: traces, drawing lists, screenshots and the track
// file a race saves to. Any change in what the game does fails here, in ./test.sh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/race/save_back.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"
#include "replay/replay.h"
#include "support/sha256.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_bytes;
using test_support::write_bytes;

const fs::path kChecksumFile = fs::path(KURVENJAGD_SOURCE_DIR) / "tests" / "e2e" / "yardstick.sha256";
const fs::path kOutputs = fs::path(KURVENJAGD_BINARY_DIR) / "yardstick-outputs";
const char kRenewVariable[] = "KURVENJAGD_RENEW_CHECKSUMS";

struct Track {
  std::string folder, name;
};
const Track kWaldring{"waldring", "Waldring"}, kHafenkurs{"hafenkurs", "Hafenkurs"};

struct ScriptedRun {
  std::string name;
  std::vector<Track> tracks;  // the menu's list; only the first is unlocked
  std::string script;
  std::vector<long> draws, shots;  // flips
};

// The build's data/ and copies of its bundled tracks. Their best times are cleared, since a
// developer may have raced in the build folder.
void lay_out_game(const fs::path& root, const std::vector<Track>& tracks) {
  fs::copy(fs::path(KURVENJAGD_BINARY_DIR) / "data", root / "data", fs::copy_options::recursive);
  std::string catalogue = std::to_string(tracks.size()) + "\r\n" + std::to_string(1 + game::kUnlockOffset) + "\r\n";
  for (const Track& track : tracks) {
    const fs::path folder = root / "maps" / track.folder;
    fs::create_directories(folder);
    fs::copy(fs::path(KURVENJAGD_BINARY_DIR) / "maps" / track.folder, folder, fs::copy_options::recursive);
    std::istringstream lines(read_bytes(folder / "data.txt"));
    std::string line;
    for (int n = 1; n <= game::kBarrierCountLine; ++n) std::getline(lines, line);  // the barrier count
    game::replace_best_time_line((folder / "data.txt").string(), std::stoi(line), u"");
    catalogue += track.folder + "\r\n" + track.name + "\r\n";
  }
  write_bytes(root / "maps" / "maps.txt", catalogue);
}

// Screenshots count by their pixels: the PNG bytes would also change with the encoder.
std::string checksum_of(const fs::path& output) {
  if (output.extension() != ".png") return test_support::sha256_hex(read_bytes(output));
  const pictures::Pixels shot = pictures::decode_picture(output.string());
  const std::string size = std::to_string(shot.width) + "x" + std::to_string(shot.height) + "\n";
  return test_support::sha256_hex(size + std::string(shot.rgba.begin(), shot.rgba.end()));
}

// Plays one run and adds the checksum of each output, named "run/file", to `checksums`.
void play(const ScriptedRun& run, std::map<std::string, std::string>& checksums) {
  test_support::TempFolder game("kurvenjagd-yardstick");
  lay_out_game(game.folder(), run.tracks);
  const fs::path out = kOutputs / run.name;
  fs::create_directories(out);
  replay::Options options;
  options.game_dir = game.folder();
  options.script = run.script;
  options.trace = out / "trace.csv";
  for (const long flip : run.draws) options.draws.emplace_back(flip, out / ("draws-" + std::to_string(flip) + ".txt"));
  for (const long flip : run.shots) options.shots.emplace_back(flip, out / ("shot-" + std::to_string(flip) + ".png"));
  ASSERT_EQ(replay::run(options), 0) << run.name;
  fs::copy_file(game.folder() / "maps" / run.tracks.front().folder / "data.txt", out / "data.txt");
  for (const fs::directory_entry& file : fs::directory_iterator(out))
    checksums[run.name + "/" + file.path().filename().string()] = checksum_of(file.path());
}

std::map<std::string, std::string> read_checksum_file() {
  std::map<std::string, std::string> checksums;
  std::istringstream lines(read_bytes(kChecksumFile));
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 66 && line[0] != '#') checksums[line.substr(66)] = line.substr(0, 64);
  return checksums;
}

void write_checksum_file(const std::map<std::string, std::string>& checksums) {
  std::string text =
      "# SHA-256 of the outputs of tests/e2e/yardstick_test.cpp (screenshots: of their pixels).\n"
      "# Renewed on purpose: KURVENJAGD_RENEW_CHECKSUMS=1 build/tests/e2e_tests --gtest_filter='Yardstick.*'\n";
  for (const auto& [name, checksum] : checksums) text += checksum + "  " + name + "\n";
  write_bytes(kChecksumFile, text);
}

TEST(Yardstick, OutputsMatchTheCommittedChecksums) {
  const std::string race_start = "tap S\nwait 2\ntap Enter\n";
  const ScriptedRun kRuns[] = {
      // The menu on an unlocked track, then on a locked one.
      {"menu", {kWaldring, kHafenkurs}, "wait 1\ntap Right\nwait 2\n", {1, 3}, {1, 3}},
      // The loading notice, the track-loaded screen and the first race frame; then
      // throttle, coasting, braking, steering left and right (the car drawn turned under
      // the blended HUD) up to full speed, and braking into reverse.
      {"steering",
       {kWaldring},
       race_start + "down Up\nwait 70\nup Up\nwait 15\ndown Down\nwait 5\nup Down\ndown Up\ndown Left\nwait 10\n" +
           "up Left\ndown Right\nwait 30\nup Right\nwait 60\nup Up\ndown R\nwait 60\nup R\ntap Escape\nwait 2\n",
       {1, 2, 3, 100, 130, 240},
       {3, 100, 240}},
      // Waldring's author lap: two laps timed (flips 742 and 1351), the best one saved.
      {"laps",
       {kWaldring},
       read_bytes(fs::path(KURVENJAGD_SOURCE_DIR) / "assets" / "author-laps" / "waldring.keys"),
       {743, 1352},
       {1352}},
      // A bend taken too fast into a row of tyre stacks (flip 140); the second race of
      // the run starts (flip 163) with the camera where the first left it.
      {"second-race",
       {kWaldring},
       race_start + "down Up\nwait 90\ndown Right\nwait 35\nup Right\nwait 30\nup Up\ntap Escape\nwait 3\n" +
           race_start + "down Up\nwait 60\nup Up\ntap Escape\nwait 2\n",
       {140, 163, 170},
       {140, 163}},
  };
  fs::remove_all(kOutputs);
  std::map<std::string, std::string> checksums;
  for (const ScriptedRun& run : kRuns) {
    ASSERT_NO_FATAL_FAILURE(play(run, checksums));
  }

  if (std::getenv(kRenewVariable)) {
    write_checksum_file(checksums);
    GTEST_SKIP() << "renewed " << kChecksumFile.string() << " with " << checksums.size() << " checksums";
  }
  const std::map<std::string, std::string> committed = read_checksum_file();
  std::string differences;
  for (const auto& [name, checksum] : checksums) {
    const auto found = committed.find(name);
    if (found == committed.end())
      differences += "  " + name + " is new\n";
    else if (found->second != checksum)
      differences += "  " + name + " differs\n";
  }
  for (const auto& [name, checksum] : committed)
    if (!checksums.contains(name)) differences += "  " + name + " is no longer made\n";
  if (!differences.empty())
    ADD_FAILURE() << "The whole-game outputs differ from " << kChecksumFile.string() << ":\n"
                  << differences << "This run's outputs are in " << kOutputs.string()
                  << ". If the change is meant, renew the file and commit it:\n  " << kRenewVariable << "=1 "
                  << KURVENJAGD_BINARY_DIR << "/tests/e2e_tests --gtest_filter='Yardstick.*'";
}

}  // namespace
