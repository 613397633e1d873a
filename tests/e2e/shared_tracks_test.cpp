// What a track shared as an archive can carry besides its files: links out of maps/,
// named pipes, files of gigabytes, catalogues of thousands of tracks, a font with a giant
// glyph. Each must end in a message naming the file, never in a write outside maps/, a
// hang, an exhausted memory or a corrupted heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/test_hooks.h"
#include "replay/replay.h"
#include "support/game_dir.h"
#include "support/kit_run.h"
#include "support/replayed.h"
#include "support/temp_folder.h"
#include "trackkit/check.h"

#ifndef _WIN32
#include <sys/stat.h>  // mkfifo: the test makes the pipes a shared archive can carry
#endif

namespace {

namespace fs = std::filesystem;
using test_support::GameDir;
using test_support::shows;
using test_support::track;

// Start the first track, drive a little, leave the race, and press a key on whatever
// error screen comes up.
const char* const kRaceAndBack =
    "tap S\nwait 1\ntap Enter\ndown Up\nwait 20\nup Up\ntap Escape\nwait 2\ntap Enter\nwait 2\n";
constexpr long kRaceFlips = 30;

bool any_shows(const std::vector<std::vector<std::string>>& draws, const std::string& part) {
  for (const auto& frame : draws)
    if (shows(frame, part)) return true;
  return false;
}

// The texts a frame draws, joined by spaces: a message broken into lines reads whole.
std::string texts(const std::vector<std::string>& frame) {
  std::string joined;
  for (const std::string& line : frame)
    if (line.rfind("text ", 0) == 0)
      joined += line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1) + " ";
  return joined;
}

bool any_says(const std::vector<std::vector<std::string>>& draws, const std::string& part) {
  for (const auto& frame : draws)
    if (texts(frame).find(part) != std::string::npos) return true;
  return false;
}

// The fixture's data.txt with LF line ends, so any save-back would change its bytes.
std::string lf_data() {
  std::string bytes;
  for (const std::string& line : GameDir::default_data(1000, 800)) bytes += line + "\n";
  return bytes;
}

bool make_link(const fs::path& target, const fs::path& link) {
  std::error_code error;
  fs::create_symlink(target, link, error);
  return !error;
}

bool has_problem(const std::vector<trackkit::Problem>& problems, const std::string& file, const std::string& what) {
  for (const trackkit::Problem& problem : problems)
    if (problem.file == file && problem.what.find(what) != std::string::npos && !problem.warning) return true;
  return false;
}

TEST(SharedTracks, ALinkNeverTakesTheSaveBackOutOfMaps) {
  struct Case {
    const char* name;
    std::function<bool(const GameDir&)> arrange;  // false: this system cannot make the link
    const char* shown;                            // on the error screen; empty: saved
    const char* reported;                         // the file the kit's check names
  };
  const Case cases[] = {
      {"data.txt.tmp links to a file outside",
       [](const GameDir& dir) { return make_link("../../victim.txt", dir.root() / "maps/oval/data.txt.tmp"); }, "",
       "maps/oval/data.txt.tmp"},
      {"data.txt links to a file outside",
       [](const GameDir& dir) {
         dir.write("victim.txt", lf_data());
         fs::remove(dir.root() / "maps/oval/data.txt");
         return make_link("../../victim.txt", dir.root() / "maps/oval/data.txt");
       },
       "oder seine data.txt fuehrt ueber eine Verknuepfung aus maps/ hinaus", "maps/oval/data.txt"},
      {"the track folder links to a folder outside",
       [](const GameDir& dir) {
         fs::rename(dir.root() / "maps/oval", dir.root() / "outside");
         dir.write("outside/data.txt", lf_data());
         return make_link("../outside", dir.root() / "maps/oval");
       },
       "fuehrt ueber eine Verknuepfung aus maps/ hinaus", "maps/oval"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDir dir({track("oval")});
    dir.write("maps/oval/data.txt", lf_data());
    dir.write("victim.txt", "export PATH=/usr/bin\n");
    if (!c.arrange(dir)) GTEST_SKIP() << "no symbolic links here";
    const std::string victim = dir.read("victim.txt");
    const std::string outside = fs::exists(dir.root() / "outside") ? dir.read("outside/data.txt") : "";

    const auto draws = test_support::replay_draws(dir, kRaceAndBack, kRaceFlips);
    EXPECT_TRUE(any_shows(draws, "\"Aktuelle Zeit: ")) << "the race ran";
    EXPECT_EQ(dir.read("victim.txt"), victim);
    if (!outside.empty()) {
      EXPECT_EQ(dir.read("outside/data.txt"), outside);
    }
    if (*c.shown != 0) {
      EXPECT_TRUE(any_shows(draws, "\"Bestzeit nicht gespeichert\""));
      EXPECT_TRUE(any_says(draws, c.shown));
    } else {
      EXPECT_TRUE(fs::is_symlink(dir.root() / "maps/oval/data.txt.tmp")) << "the link was left alone";
      EXPECT_NE(dir.read("maps/oval/data.txt").find("\r\n"), std::string::npos) << "saved beside it";
    }
    EXPECT_TRUE(has_problem(trackkit::check_track("maps/oval"), c.reported, "link"));
  }
}

#ifndef _WIN32
TEST(SharedTracks, APipeInAnyPlaceIsReportedInsteadOfWaitedFor) {
  struct Case {
    const char* file;
    const char* shown;  // on some frame; empty: the game shows its menu and saves as usual
  };
  const Case cases[] = {
      {"data/Adventure Subtitles.ttf", ""},                              // the built-in font stands in
      {"maps/oval/map_mini.jpg", "rect 80 460 300 300 color=40,40,40"},  // a placeholder
      {"maps/oval/data.txt", "maps/oval/data.txt: is a pipe, a device or a folder, not a file"},
      {"maps/oval/map2-01-01.jpg", "maps/oval/map2-01-01.jpg: is a pipe, a device or a folder, not a file"},
      {"maps/oval/collision.png", "maps/oval/collision.png: is a pipe, a device or a folder, not a file"},
      {"maps/oval/data.txt.tmp", ""},  // the save-back takes another temporary name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameDir dir({track("oval")});
    dir.write("maps/oval/data.txt", lf_data());
    fs::remove(dir.root() / c.file);
    ASSERT_EQ(mkfifo((dir.root() / c.file).c_str(), 0644), 0);
    const auto draws = test_support::replay_draws(dir, kRaceAndBack, kRaceFlips);
    EXPECT_TRUE(shows(draws[1], "\"Rennen Starten\"")) << "the menu came up";
    if (*c.shown != 0) {
      EXPECT_TRUE(any_shows(draws, c.shown));
    }
    if (std::string(c.file) == "maps/oval/data.txt.tmp") {
      EXPECT_NE(dir.read("maps/oval/data.txt").find("\r\n"), std::string::npos) << "saved";
    }
    if (std::string(c.file).rfind("maps/oval/", 0) == 0) {
      EXPECT_TRUE(has_problem(trackkit::check_track("maps/oval"), c.file, "is a pipe"));
    }
  }

  GameDir dir({track("oval")});
  fs::remove(dir.root() / "maps/maps.txt");
  ASSERT_EQ(mkfifo((dir.root() / "maps/maps.txt").c_str(), 0644), 0);
  replay::Options options;
  options.game_dir = dir.root();
  options.script = "wait 5\n";
  try {
    replay::run(options);
    ADD_FAILURE() << "the game started without its catalogue";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.what(), std::string("maps/maps.txt: is a pipe, a device or a folder, not a file"));
  }
}
#endif

TEST(SharedTracks, AHugeFileIsRefusedByItsSizeBeforeItIsRead) {
  GameDir dir({track("oval")});
  // Sparse: gigabytes that take no disk.
  fs::resize_file(dir.root() / "maps/oval/map2-00-00.jpg", 1'500'000'000);
  fs::resize_file(dir.root() / "data/Adventure Subtitles.ttf", 3'000'000'000);
  const auto draws = test_support::replay_draws(dir, kRaceAndBack, kRaceFlips);
  EXPECT_TRUE(shows(draws[1], "\"Rennen Starten\"")) << "the built-in font stood in";
  EXPECT_TRUE(any_shows(draws, "maps/oval/map2-00-00.jpg: 1500000000 bytes; this kind of file may have at most "));
  EXPECT_TRUE(has_problem(trackkit::check_track("maps/oval"), "maps/oval/map2-00-00.jpg", "1500000000 bytes"));

#ifndef _WIN32
  fs::remove(dir.root() / "maps/oval/map2-00-00.jpg");
  ASSERT_TRUE(make_link("/dev/zero", dir.root() / "maps/oval/map2-00-00.jpg"));
  EXPECT_TRUE(any_shows(test_support::replay_draws(dir, kRaceAndBack, kRaceFlips),
                        "maps/oval/map2-00-00.jpg: is a pipe, a device or a folder, not a file"));
#endif

  dir.write("maps/maps.txt", "1\r\n99\r\n" + std::string(5 << 20, '\n'));
  replay::Options options;
  options.game_dir = dir.root();
  options.script = "wait 5\n";
  try {
    replay::run(options);
    ADD_FAILURE() << "a 5 MiB catalogue was read";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.path(), "maps/maps.txt");
    EXPECT_EQ(error.problem().rfind(std::to_string((5 << 20) + 7) + " bytes;", 0), 0u) << error.problem();
  }
}

// author.keys, which LIESMICH tells players to replay, as a pipe, a link to a device or far
// longer than any script: whatever reads key scripts names the file and goes on, within
// seconds, instead of waiting for a writer or reading without end.
TEST(SharedTracks, AKeyScriptThatIsNoSmallFileIsRefusedByName) {
  struct Hostile {
    const char* name;
    std::function<bool(const fs::path&)> make;  // false: this system cannot make it
    const char* problem;
  };
  const Hostile hostiles[] = {
      {"longer than any script",
       [](const fs::path& keys) {
         test_support::write_bytes(keys, "# Autorenzeit: 10.866\n" + std::string(5 << 20, '#'));
         return true;
       },
       ": 5242902 bytes; this kind of file may have at most "},
#ifndef _WIN32
      {"a link to /dev/zero", [](const fs::path& keys) { return make_link("/dev/zero", keys); },
       ": is a pipe, a device or a folder, not a file"},
      {"a named pipe", [](const fs::path& keys) { return mkfifo(keys.c_str(), 0644) == 0; },
       ": is a pipe, a device or a folder, not a file"},
#endif
  };
  struct Reader {
    const char* name;
    std::function<std::string(const fs::path&)> messages;  // what it printed on standard error
  };
  const Reader readers[] = {
      {"kurvenjagd-replay --script",
       [](const fs::path& keys) {
         std::ostringstream out, err;
         const int status =
             replay::main_with_args({"--game-dir", ".", "--script", keys.string(), "--max-flips", "1"}, out, err);
         return "status " + std::to_string(status) + ": " + err.str();
       }},
      {"kurvenjagd-track times",
       [](const fs::path&) {
         const test_support::KitRun times = test_support::kit({"times", "maps"});
         EXPECT_NE(times.out.find("\nOvalkurs  offen  "), std::string::npos) << "the track is still listed";
         return "status " + std::to_string(times.status) + ": " + times.err;
       }},
  };
  for (const Hostile& hostile : hostiles) {
    for (const Reader& reader : readers) {
      SCOPED_TRACE(std::string(reader.name) + " on " + hostile.name);
      GameDir dir({track("oval")});
      const fs::path keys = "maps/oval/author.keys";
      if (!hostile.make(keys)) GTEST_SKIP() << "cannot make " << hostile.name << " here";
      std::future<std::string> read = std::async(std::launch::async, reader.messages, keys);
      if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "still reading after 20 s";
        std::ofstream{keys};  // a writer that closes at once lets a waiting reader go on
      }
      const std::string messages = read.get();
      EXPECT_NE(messages.find("status 0"), 0u) << messages;
      EXPECT_NE(messages.find(keys.string() + hostile.problem), std::string::npos) << messages;
    }
  }
}

TEST(SharedTracks, AHugeCatalogueLeavesTheTracksRaceable) {
  GameDir dir({track("oval")});
  std::string catalogue = "10000\r\n10038\r\n";
  for (int n = 0; n < 10000; ++n) catalogue += "oval\r\nOval " + std::to_string(n) + "\r\n";
  dir.write("maps/maps.txt", catalogue);
  const auto draws = test_support::replay_draws(dir, "tap Left\nwait 1\ntap S\nwait 1\n", 4);
  EXPECT_TRUE(shows(draws[2], "\"Oval 499\"")) << "the menu lists the first 500 and wraps round";
  EXPECT_TRUE(shows(draws[2], "image maps/oval/map_mini.jpg 80 460"));
  EXPECT_TRUE(any_shows(draws, "\"Strecke geladen\""));
}

TEST(SharedTracks, AFolderNameEndingInADotIsNoOtherTracksFolder) {
  GameDir dir({track("oval")});
  dir.write("maps/oval/data.txt", lf_data());
  dir.write("maps/maps.txt", "1\r\n99\r\noval.\r\nPunkt\r\n");
  const auto draws = test_support::replay_draws(dir, kRaceAndBack, 6);
  EXPECT_TRUE(shows(draws[1], "rect 80 460 300 300 color=40,40,40"));
  EXPECT_TRUE(any_shows(draws, "maps/maps.txt: line 3: the folder name \\\"oval.\\\" ends in a dot or a space"));
  EXPECT_EQ(dir.read("maps/oval/data.txt"), lf_data());
}

TEST(SharedTracks, AFontWithAGlyphWiderThanItsAtlasLeavesThatGlyphOut) {
  GameDir dir({track("oval")});
  // A valid font whose "A" is 2400 pixels wide at the loading screen's 60 pixels.
  dir.write("data/Adventure Subtitles.ttf",
            test_support::read_bytes(fs::path(KURVENJAGD_SOURCE_DIR) / "tests/e2e/fixtures/wide_glyph.ttf"));
  const auto draws = test_support::replay_draws(dir, kRaceAndBack, kRaceFlips);
  EXPECT_TRUE(any_shows(draws, "\"Strecke geladen\""));
  EXPECT_TRUE(any_shows(draws, "\"Aktuelle Zeit: "));
}

TEST(SharedTracks, EveryDataFileThatLoadsAlsoSaves) {
  // The most barriers the file can hold, and a line after the best-time line.
  std::vector<std::string> lines = GameDir::default_data(1000, 800);
  lines.resize(11);
  lines.push_back("993");
  for (int n = 0; n < 993; ++n) {
    lines.push_back(std::to_string(2000 + n % 10));
    lines.push_back(std::to_string(2000 + n / 10));
  }
  lines.push_back("");
  lines.push_back("a line nothing reads");
  test_support::TrackSpec oval = track("oval");
  oval.data_lines = lines;
  GameDir dir({oval});
  test_support::replay_draws(dir, kRaceAndBack, kRaceFlips);
  const std::string saved = dir.read("maps/oval/data.txt");
  EXPECT_EQ(saved.find("a line nothing reads"), std::string::npos);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 11 + 1 + 2 * 993 + 1);
}

TEST(SharedTracks, AFullDiskIsSaidInGermanWithTheFolderAndTheOldFileStays) {
  GameDir dir({track("oval")});
  dir.write("maps/oval/data.txt", lf_data());
  platform::test_hooks::fail_next_write_after(10);
  const auto draws = test_support::replay_draws(dir, kRaceAndBack, kRaceFlips);
  EXPECT_TRUE(any_shows(draws, "\"Bestzeit nicht gespeichert\""));
  // The drawing record writes each backslash of a Windows path as two.
  std::string folder;
  for (const char c : (fs::current_path() / "maps" / "oval").string()) folder += c == '\\' ? "\\\\" : std::string(1, c);
  EXPECT_TRUE(any_says(draws, "Der Ordner " + folder + " kann nicht beschrieben werden. Der Datentraeger ist voll."));
  EXPECT_EQ(dir.read("maps/oval/data.txt"), lf_data());
}

}  // namespace
