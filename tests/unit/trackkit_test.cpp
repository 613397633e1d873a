// kurvenjagd-track: a track built from a picture races like any other, check finds what
// would stop the game, --add-to leaves the rest of the catalogue alone.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "game/race/cipher.h"
#include "game/state/text_rules.h"
#include "par/par_command.h"
#include "pictures/pictures.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/sdl/headless_platform.h"
#include "platform/test_hooks.h"
#include "replay/replay.h"
#include "support/autopilot.h"
#include "support/game_dir.h"
#include "support/kit_run.h"
#include "support/temp_folder.h"
#include "trackkit/build.h"
#include "trackkit/catalogue_file.h"
#include "trackkit/check.h"
#include "trackkit/cli.h"
#include "trackkit/latin1_names.h"
#include "trackkit/menu_name.h"
#include "trackkit/times.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
using test_support::read_bytes;
using test_support::write_bytes;

using test_support::kit;
using test_support::KitRun;

// A circuit picture: grass with a grey square of road, so tiles differ.
void write_circuit_picture(const std::string& path, int width, int height) {
  // Builds the picture in memory, then writes it as a PNG that the build tests read back as their
  // circuit.
  pictures::Pixels picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Strict bounds on both sides: at width 400, width / 8 is 50 and width * 7 / 8 is 350, so
      // road covers x 51 ... 349. The grass ring makes edge tiles and middle tiles differ.
      const bool road = x > width / 8 && x < width * 7 / 8 && y > height / 8 && y < height * 7 / 8;
      std::uint8_t* p = picture.at(x, y);
      p[0] = road ? 90 : 50;
      p[1] = road ? 90 : 120;
      p[2] = road ? 95 : 40;
      // Fully opaque, so no pixel carries transparency into the build.
      p[3] = 255;
    }
  pictures::write_png(path, picture);
}

// An empty `part` always matches, since find of an empty string returns 0.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line of `text` that starts with `start`, or nothing.
std::string line_starting(const std::string& text, const std::string& start) {
  // A prefix test on each line; getline drops the LF but keeps a CR, so callers match on the start
  // only. With no match the empty result makes a later contains test fail rather than throw.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0) return line;
  return "";
}

// Joins problem_text of each problem, one per line; an empty list gives the empty string that the
// bundled-track check compares against.
std::string all_text(const std::vector<trackkit::Problem>& problems) {
  std::string text;
  for (const trackkit::Problem& problem : problems) text += trackkit::problem_text(problem) + "\n";
  return text;
}

TEST(TrackKit, BuiltTrackChecksCleanRacesLapsAndListsItsBestTime) {
  test_support::GameDir dir({}, 0);  // an empty catalogue that unlocks nothing
  // 1150 x 950: the last tile column and row are padded, so data.txt says 1200 x 1000.
  write_circuit_picture("kurs.png", 1150, 950);
  write_bytes("kurs.txt",
              "# start in the start/finish square, driving right\n"
              "start 175 475 270\n"
              "square 100 400\n"
              "square 500 50     # top\n"
              "square 900 750    # bottom right\n"
              "barrier 1100 20\n"
              "barrier 20 900\n"
              "filler-colour 50 120 40\n");
  // The name goes in as UTF-8; --add-to also lists the folder in the empty catalogue.
  const KitRun built =
      kit({"build", "kurs.png", "kurs.txt", "built/kurs", "--add-to", "maps", "--name", "Grüner Kurs"});
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_EQ(dir.read("maps/maps.txt"), "1\r\n39\r\nkurs\r\nGr\xFCner Kurs\r\n");  // and open
  // Worked through: 1150 x 950 rounds up to 1200 x 1000. Every description point gains (288, 416):
  // start (175, 475) becomes 463, 891; squares (100, 400), (500, 50), (900, 750) become 388 816,
  // 788 466, 1188 1166; barriers (1100, 20) and (20, 900) become 1388 436 and 308 1316. The last
  // line stays empty for the best time.
  EXPECT_EQ(dir.read("maps/kurs/data.txt"),
            "1200\r\n1000\r\n463\r\n891\r\n270\r\n388\r\n816\r\n788\r\n466\r\n1188\r\n1166\r\n2\r\n1388\r\n436\r\n"
            "308\r\n1316\r\n\r\n");
  // With no barrier-picture key, the kit writes its own barrier picture of the default size.
  const pictures::Pixels barrier = pictures::decode_picture("maps/kurs/collision.png");
  EXPECT_EQ(barrier.width, trackkit::kDefaultBarrierSize);

  // Exit status 0 means check found no problem in the new catalogue.
  const KitRun clean = kit({"check", "maps"});
  EXPECT_EQ(clean.status, 0) << clean.out;

  // Both checks must pass first, or the replay below would race with no lap ends or no time.
  const test_support::RecordedLaps laps = test_support::record_laps(3);
  ASSERT_EQ(laps.lap_end_flips.size(), 3u);
  ASSERT_GT(laps.best_time, 1.0f);
  replay::Options race;  // the recorded laps again, this time to the save-back
  race.game_dir = dir.root();
  race.script = laps.script;
  // Replays the same script against this game folder so that the best time is written back into
  // data.txt.
  ASSERT_EQ(replay::run(race), 0);

  const KitRun times = kit({"times", "maps"});
  EXPECT_EQ(times.status, 0) << times.err;
  // Columns widen to their longest entry. The best time is GetFloat with three decimals passed
  // through low_bytes, and the empty author and medal columns end the line after it.
  EXPECT_EQ(times.out, "Strecke      Menü   Bestzeit  Autor  Medaille\nGrüner Kurs  offen  " +
                           low_bytes(GetFloat(laps.best_time, 3)) + "\n");
  // The stored best-time line must still decipher to a number, or check would warn as in the check
  // cases below.
  const KitRun still_clean = kit({"check", "maps"});  // with the stored best time
  EXPECT_EQ(still_clean.status, 0) << still_clean.out;
}

// A scratch folder with maps/ holding one clean 400 x 400 track "kurs", built by the kit.
class MapsDir : public testing::Test {
 protected:
  // Square 3 at (250, 250) just fits the 400 x 400 picture, the start (75, 75) lies in square 1,
  // and the 28 x 28 barrier at (10, 300) stays inside. So check finds nothing until a case spoils
  // something.
  MapsDir() {
    fs::create_directories(root_ / "maps");
    write_circuit_picture(path("kurs.png"), 400, 400);
    write_bytes(root_ / "kurs.txt", "start 75 75 270\nsquare 0 0\nsquare 250 0\nsquare 250 250\nbarrier 10 300\n");
    // Built through the library call rather than the command line, so no catalogue is touched;
    // maps.txt is written by hand next, listing the one open track.
    trackkit::build_track(path("kurs.png"), path("kurs.txt"), path("maps/kurs"));
    write_bytes(root_ / "maps/maps.txt", "1\r\n39\r\nkurs\r\nKurs\r\n");
  }

  std::string path(const std::string& relative) const { return (root_ / relative).string(); }

  // Replaces line `number` (from 1) of a CR LF file.
  void set_line(const std::string& relative, int number, const std::string& text) const {
    // Each line is assumed to end in CR LF: the last byte is cut as the CR. A final line with no
    // line end loses a real character, and `number` must lie within the file's lines.
    std::vector<std::string> lines;
    std::istringstream in(read_bytes(root_ / relative));
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
    lines[std::size_t(number - 1)] = text;
    std::string bytes;
    // Every line is written back with CR LF, including the empty best-time line that ends
    // data.txt.
    for (const std::string& line : lines) bytes += line + "\r\n";
    write_bytes(root_ / relative, bytes);
  }

  // Declared before root_, so the scratch folder exists when root_ takes its path; swapping the
  // two members would read an unbuilt TempFolder.
  test_support::TempFolder temp_{"kurvenjagd-trackkit"};
  const fs::path root_ = temp_.folder();
};

TEST_F(MapsDir, CheckNamesEachProblemWithFileAndLine) {
  // data.txt of the clean track: 400, 400, start 363 491 270, squares 288 416 / 538 416 /
  // 538 666, 1 barrier at 298 716, then the empty best-time line 15. Positions are named
  // in picture pixels (world minus 288, 416).
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::string file;  // relative to maps/
    int line;
    std::string says;
    bool warning = false;  // the game races on
  };
  // Written over a picture file, these bytes match neither PNG nor JPEG.
  const std::string picture_text = "not a picture";
  // Each case spoils exactly one thing. The largest count asks for 2 × 2147483647 + 2 = 4294967296
  // lines, which check must count without int overflow. Square 2 at x 539 is picture x 251, and
  // 251 + 150 passes 400 where 250 still fits.
  const Case cases[] = {
      {"no catalogue", [&] { fs::remove(path("maps/maps.txt")); }, "maps.txt", 0, "file not found"},
      {"no tracks", [&] { set_line("maps/maps.txt", 1, "0"); }, "maps.txt", 1, "at least one"},
      {"negative count", [&] { set_line("maps/maps.txt", 1, "-3"); }, "maps.txt", 1, "at least one"},
      {"fewer lines than announced", [&] { set_line("maps/maps.txt", 1, "2"); }, "maps.txt", 5, "ends after line 4"},
      {"the largest count", [&] { set_line("maps/maps.txt", 1, "2147483647"); }, "maps.txt", 5,
       "which take 4294967296 lines"},
      {"no preview", [&] { fs::remove(path("maps/kurs/map_mini.jpg")); }, "kurs/map_mini.jpg", 0, "not found"},
      {"undecodable preview", [&] { write_bytes(path("maps/kurs/map_mini.jpg"), picture_text); }, "kurs/map_mini.jpg",
       0, "not a PNG or JPEG"},
      {"no data.txt", [&] { fs::remove(path("maps/kurs/data.txt")); }, "kurs/data.txt", 0, "not found"},
      {"missing tile", [&] { fs::remove(path("maps/kurs/map2-01-01.jpg")); }, "kurs/map2-01-01.jpg", 0, "not found"},
      {"undecodable tile", [&] { write_bytes(path("maps/kurs/map2-00-01.jpg"), picture_text); }, "kurs/map2-00-01.jpg",
       0, "not a PNG or JPEG"},
      {"tile of the wrong size",
       [&] { test_support::write_solid_picture(path("maps/kurs/map2-01-00.jpg"), 200, 100, 9, 9, 9); },
       "kurs/map2-01-00.jpg", 0, "200 x 100 pixels"},
      {"filler of the wrong size",
       [&] { test_support::write_solid_picture(path("maps/kurs/default.jpg"), 100, 100, 9, 9, 9); }, "kurs/default.jpg",
       0, "100 x 100 pixels"},
      {"no filler", [&] { fs::remove(path("maps/kurs/default.jpg")); }, "kurs/default.jpg", 0, "not found"},
      {"undecodable barrier", [&] { write_bytes(path("maps/kurs/collision.png"), picture_text); }, "kurs/collision.png",
       0, "not a PNG or JPEG"},
      {"width past the grid", [&] { set_line("maps/kurs/data.txt", 1, "5200"); }, "kurs/data.txt", 1,
       "5200 is outside 0 ... 5199"},
      {"negative height", [&] { set_line("maps/kurs/data.txt", 2, "-200"); }, "kurs/data.txt", 2,
       "-200 is outside 0 ... 5199"},
      {"too many barriers", [&] { set_line("maps/kurs/data.txt", 12, "994"); }, "kurs/data.txt", 12,
       "994 is outside 0 ... 993"},
      {"negative barrier count", [&] { set_line("maps/kurs/data.txt", 12, "-1"); }, "kurs/data.txt", 12,
       "-1 is outside 0 ... 993"},
      {"start left of the picture", [&] { set_line("maps/kurs/data.txt", 3, "287.5"); }, "kurs/data.txt", 3,
       "off the 400 x 400 track picture"},
      {"start just below the picture", [&] { set_line("maps/kurs/data.txt", 4, "816"); }, "kurs/data.txt", 3,
       "off the 400 x 400 track picture"},
      {"square past the right edge", [&] { set_line("maps/kurs/data.txt", 8, "539"); }, "kurs/data.txt", 8,
       "square 2 at (251, 0) reaches off the 400 x 400 track picture"},
      {"square past the bottom edge", [&] { set_line("maps/kurs/data.txt", 11, "667"); }, "kurs/data.txt", 10,
       "square 3 at (250, 251) reaches off"},
      {"square above the picture", [&] { set_line("maps/kurs/data.txt", 7, "415"); }, "kurs/data.txt", 6,
       "square 1 at (0, -1) reaches off"},
      {"squares on top of each other",
       [&] {
         // Square 2 moved to world (288, 416), picture (0, 0), lands on square 1 and is reported
         // at its own first line, 8.
         set_line("maps/kurs/data.txt", 8, "288");
         set_line("maps/kurs/data.txt", 9, "416");
       },
       "kurs/data.txt", 8, "square 2 at (0, 0) overlaps square 1 at (0, 0)"},
      {"start outside square 1", [&] { set_line("maps/kurs/data.txt", 3, "588"); }, "kurs/data.txt", 3,
       "the car starts at (300, 75), not in square 1 at (0, 0)", true},
      {"best time that is no number", [&] { set_line("maps/kurs/data.txt", 15, "abc"); }, "kurs/data.txt", 15,
       "does not decipher to a number", true},
      {"lock count that is no number", [&] { set_line("maps/maps.txt", 2, "vierzig"); }, "maps.txt", 2,
       "the game reads 0 and locks every track", true},
      {"more tracks than announced",
       [&] { write_bytes(path("maps/maps.txt"), "1\r\n39\r\nkurs\r\nKurs\r\nneu\r\nNeu\r\n"); }, "maps.txt", 5,
       "the menu shows only the first 1", true},
      {"two tracks of one name",
       [&] { write_bytes(path("maps/maps.txt"), "2\r\n40\r\nkurs\r\nKurs\r\nkurs\r\nKurs\r\n"); }, "maps.txt", 6,
       "track 2 has the same name as track 1 (line 4)", true},
      {"author lap without its time", [&] { write_bytes(path("maps/kurs/author.keys"), "wait 60\ntap S\n"); },
       "kurs/author.keys", 1, "does not begin with \"# Autorenzeit: \"", true},
      {"author lap with a broken time", [&] { write_bytes(path("maps/kurs/author.keys"), "# Autorenzeit: 10,9\n"); },
       "kurs/author.keys", 1, "the track has no author time", true},
      {"training lap with a step the runner lacks",
       [&] {
         write_bytes(path("maps/kurs/training-best.keys"), "# Runde 1: 10.532 2026-12-13 21:40\ntap S\nhold Up\n");
       },
       "kurs/training-best.keys", 3, "unknown step: 'hold Up'", true},
      {"training lap past the size limit",
       [&] { write_bytes(path("maps/kurs/training-best.keys"), std::string(platform::kLargestTextFile + 1, '#')); },
       "kurs/training-best.keys", 0, "may have at most", true},
      {"training lap that is a folder", [&] { fs::create_directory(path("maps/kurs/training-best.keys")); },
       "kurs/training-best.keys", 0, "not a file", true},
      {"coordinate with text after it", [&] { set_line("maps/kurs/data.txt", 6, "288abc"); }, "kurs/data.txt", 6,
       "\"288abc\" is not a whole number"},
      {"heading that is no number", [&] { set_line("maps/kurs/data.txt", 5, "90 deg"); }, "kurs/data.txt", 5,
       "\"90 deg\" is not a number"},
  };
  // The training program's five best laps as comments over the best one's keys.
  write_bytes(path("maps/kurs/training-best.keys"),
              "# Runde 1: 10.532 2026-12-13 21:40\n# Runde 2: 10.611 2026-12-12 18:02\ntap S\nwait 1\ntap Enter\n");
  // The baseline must be free of problems with the valid training file in place, or every case
  // below would count more than its one problem.
  ASSERT_TRUE(trackkit::check_maps(path("maps")).empty()) << all_text(trackkit::check_maps(path("maps")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Spoils run in order on a freshly mended folder, so no case sees another's damage.
    c.spoil();
    const std::vector<trackkit::Problem> problems = trackkit::check_maps(path("maps"));
    ASSERT_EQ(problems.size(), 1u) << all_text(problems);
    EXPECT_EQ(problems[0].file, path("maps/" + c.file));
    EXPECT_EQ(problems[0].line, c.line);
    EXPECT_TRUE(contains(problems[0].what, c.says)) << problems[0].what;
    EXPECT_EQ(problems[0].warning, c.warning);
    // The command line must agree with the library: exit 1 for an error, 0 for a warning alone,
    // and the summary line appears only for warnings.
    const KitRun run = kit({"check", path("maps")});
    EXPECT_EQ(run.status, c.warning ? 0 : 1);
    EXPECT_EQ(contains(run.out, "every track can be raced, with 1 warning above"), c.warning) << run.out;
    // Mend what the case spoiled: a fresh track folder and catalogue.
    fs::remove_all(path("maps/kurs"));
    trackkit::build_track(path("kurs.png"), path("kurs.txt"), path("maps/kurs"));
    write_bytes(root_ / "maps/maps.txt", "1\r\n39\r\nkurs\r\nKurs\r\n");
  }
}

TEST(TrackKit, CheckPassesEveryBundledTrack) {
  // The folder holding the bundled tracks, taken as the parent of a bundled track path.
  const std::string maps = test_support::bundled_track("").parent_path().string();
  EXPECT_EQ(all_text(trackkit::check_maps(maps)), "");
  const KitRun times = kit({"times", maps});
  EXPECT_EQ(times.status, 0) << times.err;
  // The trailing space stops a longer name with the same start from matching; Waldring is open and
  // Alpenschleife locked.
  EXPECT_TRUE(contains(line_starting(times.out, "Waldring "), " offen ")) << times.out;
  EXPECT_TRUE(contains(line_starting(times.out, "Alpenschleife "), " Schloss ")) << times.out;
}

TEST(TrackKit, TimesListsTracksUnderGermanHeadersInColumns) {
  const std::vector<trackkit::TrackTime> times = {
      {"Waldring", false, "10.900", "", "10.416", "Gold"},
      {"Grüne Hölle", true, "–", "", "", ""},
      {"Alpenschleife", true, "41.000", "", "37.766", "Silber"},
  };
  // Widths count characters, not bytes: Grüne Hölle is 11 characters (13 bytes) padded to 15, the
  // longest name plus two. The true flag shows as Schloss, false as offen, and empty trailing
  // columns end the line without padding.
  EXPECT_EQ(trackkit::times_table(times),
            "Strecke        Menü     Bestzeit  Autor   Medaille\n"
            "Waldring       offen    10.900    10.416  Gold\n"
            "Grüne Hölle    Schloss  –\n"
            "Alpenschleife  Schloss  41.000    37.766  Silber\n");
}

TEST_F(MapsDir, AddingATrackRaisesTheCountOpensItAndKeepsEveryOtherByte) {
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"1\r\n39\r\nkurs\r\nKurs\r\n", "2\r\n40\r\nkurs\r\nKurs\r\nneu\r\nNeu\r\n"},
      // LF lines stay LF, lines after the last listed track stay after the new one; a
      // line 2 that opens the new track already stays.
      {"1\n40\nkurs\nKurs\nmy notes\n", "2\n40\nkurs\nKurs\nneu\r\nNeu\r\nmy notes\n"},
      {"1\r\n137\r\nkurs\r\nKurs\r\n", "2\r\n137\r\nkurs\r\nKurs\r\nneu\r\nNeu\r\n"},
      {"1\r\n39\r\nkurs\r\nKurs", "2\r\n40\r\nkurs\r\nKurs\r\nneu\r\nNeu\r\n"},  // no line end at the end
      {"0\r\n38\r\n", "1\r\n39\r\nneu\r\nNeu\r\n"},
      {"0\r\n38", "1\r\n39\r\nneu\r\nNeu\r\n"},
      {"1\r\nzu\r\nkurs\r\nKurs\r\n", "2\r\n40\r\nkurs\r\nKurs\r\nneu\r\nNeu\r\n"},  // read as 0
  };
  for (const Case& c : cases) {
    write_bytes(root_ / "maps/maps.txt", c.before);
    EXPECT_EQ(trackkit::catalogue_with_track(path("maps"), "neu", "Neu"), c.after) << c.before;
  }
  // Refused: fewer lines than the count claims, a folder already listed, a negative count, and a
  // count too large to hold one more.
  for (const char* refused : {"2\r\n39\r\nkurs\r\nKurs\r\n", "1\r\n39\r\nneu\r\nNeu\r\n", "-1\r\n39\r\n",
                              "2147483647\r\n39\r\nkurs\r\nKurs\r\n"}) {
    write_bytes(root_ / "maps/maps.txt", refused);
    EXPECT_THROW(trackkit::catalogue_with_track(path("maps"), "neu", "Neu"), platform::FileError) << refused;
  }
}

TEST_F(MapsDir, AddToRefusesATakenFolderBeforeBuildingAnything) {
  const std::string catalogue = read_bytes(root_ / "maps/maps.txt");
  fs::create_directories(root_ / "out");
  // The folder name kurs is already listed, so the build must stop before writing any file.
  const KitRun taken = kit({"build", path("kurs.png"), path("kurs.txt"), path("out/kurs"), "--add-to", path("maps"),
                            "--name", "Noch einer"});
  EXPECT_EQ(taken.status, 1);
  EXPECT_TRUE(contains(taken.err, "already lists the folder \"kurs\"; give --replace")) << taken.err;
  // Neither the output folder nor the catalogue may change when the add is refused.
  EXPECT_FALSE(fs::exists(root_ / "out/kurs"));
  EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), catalogue);
  // Built straight into the maps folder, a track is listed without a copy.
  const KitRun in_place = kit({"build", path("kurs.png"), path("kurs.txt"), path("maps/zweiter/"), "--add-to",
                               path("maps"), "--name", "Zweiter"});
  EXPECT_EQ(in_place.status, 0) << in_place.err;
  EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), "2\r\n40\r\nkurs\r\nKurs\r\nzweiter\r\nZweiter\r\n");
  EXPECT_TRUE(trackkit::check_maps(path("maps")).empty());
}

TEST_F(MapsDir, BuildRefusesDescriptionsItCannotPlace) {
  struct Case {
    std::string description;
    std::string says;  // after "bad.txt: "
  };
  const std::string start = "start 75 75 270\n";
  const std::string squares = "square 0 0\nsquare 250 0\nsquare 250 250\n";
  // Squares are 150 wide: 166 leaves a 16-pixel gap where one car position can touch both, 167 a
  // 17-pixel gap that it cannot. The barrier at 373 ends at 401, one past the picture. Numbers
  // past 1000000 pixels or the int range are refused as text, before any placing.
  const Case cases[] = {
      {squares, "no \"start X Y HEADING\" line"},
      {start + "square 0 0\nsquare 250 0\n", "2 \"square\" lines"},
      {start + squares + "square 9 9\n", "line 5: a fourth \"square\""},
      {"start 200 200\n" + squares, "line 1: \"start\" takes X Y HEADING"},
      {"start 200 2OO 270\n" + squares, "line 1: \"2OO\" is not a number"},
      {start + squares + "barrier 1.5 2\n", "line 5: \"1.5\" is not a whole number"},
      {start + squares + "tyre 1 2\n", "line 5: unknown key \"tyre\""},
      {start + squares + "filler-colour 0 256 0\n", "colour values are 0 ... 255"},
      {start + squares + "filler-colour 0 0 0\nfiller-picture grass.jpg\n", "give one"},
      {"start 400 200 270\n" + squares, "line 1: the start (400, 200) is off the 400 x 400 picture"},
      {start + "square 0 0\n# the second one\nsquare 251 0\nsquare 250 250\n",
       "line 4: the square at (251, 0) reaches past the 400 x 400 picture"},
      // Squares the car touches together: on top of each other a lap counts every frame.
      {start + "square 0 0\nsquare 0 0\nsquare 0 0\n", "line 3: square 2 at (0, 0) overlaps square 1 at (0, 0)"},
      {start + "square 0 0\nsquare 166 0\nsquare 250 250\n", "line 3: square 2 at (166, 0) overlaps square 1"},
      {start + "square 0 0\nsquare 250 0\nsquare 0 166\n", "line 4: square 3 at (0, 166) overlaps square 1"},
      {start + squares + "barrier 5000 5000\n", "line 5: the 28 x 28 barrier at (5000, 5000) reaches past"},
      {start + squares + "barrier 10 10\nbarrier -300 -300\n", "line 6: the 28 x 28 barrier at (-300, -300)"},
      {start + squares + "barrier 373 0\n", "line 5: the 28 x 28 barrier at (373, 0) reaches past"},
      // Numbers that would wrap, or never read back, once written into data.txt; positions
      // no picture reaches, which overflowed the editor's drawing.
      {start + squares + "barrier 3 2147483647\n", "line 5: \"2147483647\" is farther than 1000000 pixels"},
      {start + squares + "barrier 3 2147483648\n", "line 5: \"2147483648\" is not a whole number"},
      {start + "square 2147483500 225\nsquare 250 0\nsquare 250 250\n", "line 2: \"2147483500\" is farther than"},
      {start + squares + "barrier -1000001 0\n", "line 5: \"-1000001\" is farther than 1000000 pixels"},
      {start + squares + "barrier 1000000 -1000000\n", "line 5: the 28 x 28 barrier at (1000000, -1000000) reaches"},
      {"start 3000000000 200 270\n" + squares, "line 1: \"3000000000\" is farther than 1000000 pixels"},
      {"start 200 -1000000.5 270\n" + squares, "line 1: \"-1000000.5\" is farther than 1000000 pixels"},
      {"start 200 200 inf\n" + squares, "line 1: \"inf\" is not a number"},
      {"start 200 200 nan\n" + squares, "line 1: \"nan\" is not a number"},
      {"start 200 200 1e39\n" + squares, "line 1: \"1e39\" is not a number"},
      {"start infinity 200 270\n" + squares, "line 1: \"infinity\" is not a number"},
      {"start 200 200 360\n" + squares, "line 1: the heading is 0 ... 359.99 degrees"},
      {"start 200 200 -90\n" + squares, "line 1: the heading is 0 ... 359.99 degrees"},
      // Picture files stay in the description's folder.
      {start + squares + "filler-picture ../gras.jpg\n", "line 5: \"../gras.jpg\" is not a file in"},
      {start + squares + "barrier-picture /etc/passwd\n", "line 5: \"/etc/passwd\" is not a file in"},
  };
  for (const Case& c : cases) {
    write_bytes(root_ / "bad.txt", c.description);
    try {
      // Reaching the next line means no FileError was thrown, which fails the case.
      trackkit::build_track(path("kurs.png"), path("bad.txt"), path("out"));
      ADD_FAILURE() << c.description;
    } catch (const platform::FileError& error) {
      // The error names the description, not the picture or output folder.
      EXPECT_EQ(error.path(), path("bad.txt"));
      EXPECT_TRUE(contains(error.problem(), c.says)) << error.what();
    }
    // A refused description leaves no output folder behind.
    EXPECT_FALSE(fs::exists(root_ / "out"));
  }
  // Squares 17 pixels apart are never touched together.
  write_bytes(root_ / "apart.txt", start + "square 0 0\nsquare 167 0\nsquare 0 167\n");
  EXPECT_NO_THROW(trackkit::build_track(path("kurs.png"), path("apart.txt"), path("apart")));
}

TEST_F(MapsDir, BuildTakesWhatEditorsWriteAndWarnsOfAnUntimedStart) {
  // A UTF-8 byte order mark before the first key is skipped; an empty result means no warnings.
  write_bytes(root_ / "mark.txt", "\xEF\xBB\xBFstart 75 75 270\nsquare 0 0\nsquare 250 0\nsquare 250 250\n");
  EXPECT_TRUE(trackkit::build_track(path("kurs.png"), path("mark.txt"), path("mark")).empty());

  write_bytes(root_ / "away.txt", "start 200 200 270\n# squares\nsquare 0 0\nsquare 250 0\nsquare 250 250\n");
  const KitRun away = kit({"build", path("kurs.png"), path("away.txt"), path("away")});
  EXPECT_EQ(away.status, 0) << away.err;
  EXPECT_EQ(away.err, "kurvenjagd-track: warning: " + path("away.txt") +
                          ":1: the start (200, 200) is not in square 1 at (0, 0): every race begins with a drive "
                          "to square 1 that no lap time counts\n");
}

// Refused by the size its header gives, before its rows are decoded: the 69 bytes of
// huge.png claim 8192 x 8192 pixels, which would take 256 MiB and seconds to decode.
TEST_F(MapsDir, BuildRefusesAPictureTooLargeNamingThePicture) {
  write_circuit_picture(path("wide.png"), 5001, 10);
  write_bytes(root_ / "huge.png",
              std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x20\0\0\0\x20\0\x08\x02\0\0\0\xfd\xc8\x5d\x0e"
                          "\0\0\0\x0cIDAT\x78\x9c\x63\x60\xa0\x0c\0\0\0\x40\0\x01\xb7\x34\x7c\xef"
                          "\0\0\0\0IEND\xae\x42\x60\x82",
                          69));
  // 1025 pixels is one past the barrier-picture limit of 1024.
  write_circuit_picture(path("reifen.png"), 1025, 28);
  write_bytes(root_ / "reifen.txt",
              "start 75 75 270\nsquare 0 0\nsquare 250 0\nsquare 250 250\nbarrier-picture reifen.png\n");
  struct Case {
    std::string picture, description, refused, problem;
  };
  const Case cases[] = {
      {"wide.png", "kurs.txt", "wide.png", "5001 x 10 pixels; this picture may be at most 5000 x 5000"},
      {"huge.png", "kurs.txt", "huge.png", "8192 x 8192 pixels; this picture may be at most 5000 x 5000"},
      // The game takes no barrier picture wider than this.
      {"kurs.png", "reifen.txt", "reifen.png", "1025 x 28 pixels; this picture may be at most 1024 x 1024"},
  };
  for (const Case& c : cases) {
    try {
      // The refusal names the oversized picture file rather than the description that refers to
      // it.
      trackkit::build_track(path(c.picture), path(c.description), path("out"));
      ADD_FAILURE() << c.refused;
    } catch (const platform::FileError& error) {
      EXPECT_EQ(error.path(), path(c.refused));
      EXPECT_EQ(error.problem(), c.problem);
    }
    EXPECT_FALSE(fs::exists(root_ / "out"));
  }
}

TEST_F(MapsDir, AddToRefusesWhatMapsTxtCannotListBeforeBuildingAnything) {
  std::string full = "500\r\n39\r\n";  // as many tracks as the menu shows
  for (int n = 1; n <= 500; ++n) full += "kurs" + std::to_string(n) + "\r\nKurs\r\n";
  const struct {
    const char* what;
    std::string catalogue;
    std::string folder;
    const char* says;
  } cases[] = {
      {"a 501st track", full, "neu", "maps.txt: lists 500 tracks, the most the menu shows (500)"},
      {"a line break in the folder's name", read_bytes(root_ / "maps/maps.txt"), "neu\nExec=x",
       "neu\nExec=x: the folder's name holds a line break"},
      {"a carriage return in the folder's name", read_bytes(root_ / "maps/maps.txt"), "neu\r",
       "the folder's name holds a line break"},
  };
  // A line break in the folder name would split its catalogue line; each case must leave maps.txt
  // unchanged and no output folder.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_bytes(root_ / "maps/maps.txt", c.catalogue);
    const KitRun run = kit({"build", path("kurs.png"), path("kurs.txt"), path("out/" + c.folder), "--add-to",
                            path("maps"), "--name", "N"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, c.says)) << run.err;
    EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), c.catalogue);
    EXPECT_FALSE(fs::exists(root_ / "out"));
  }
}

TEST_F(MapsDir, BuildOverAnOldTrackOnlyWithReplaceWhichKeepsOtherFiles) {
  // 1000 x 600 cuts into 5 x 3 tiles, so map2-04-02.jpg exists only from this build.
  write_circuit_picture(path("big.png"), 1000, 600);  // 5 x 3 tiles
  ASSERT_EQ(kit({"build", path("big.png"), path("kurs.txt"), path("out")}).status, 0);
  write_bytes(root_ / "out/notes.txt", "my notes");

  const KitRun refused = kit({"build", path("kurs.png"), path("kurs.txt"), path("out")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "kurvenjagd-track: " + path("out") +
                             ": is not empty; give --replace to build over a track built there before\n");
  // Without --replace the old track is left whole, its last tile included.
  EXPECT_TRUE(fs::exists(root_ / "out/map2-04-02.jpg"));

  const KitRun replaced = kit({"build", path("kurs.png"), path("kurs.txt"), path("out"), "--replace", "--add-to",
                               path("maps"), "--name", "Neu"});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  std::set<std::string> left, copied;
  for (const auto& entry : fs::directory_iterator(root_ / "out")) left.insert(entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(root_ / "maps/out")) copied.insert(entry.path().filename().string());
  const std::set<std::string> track = {"collision.png",  "data.txt",       "default.jpg",    "map2-00-00.jpg",
                                       "map2-00-01.jpg", "map2-01-00.jpg", "map2-01-01.jpg", "map_mini.jpg"};
  std::set<std::string> with_notes = track;
  with_notes.insert("notes.txt");
  // The 400 x 400 rebuild leaves only 2 x 2 tiles: the older 5 x 3 tiles are gone, but notes.txt,
  // not a track file, stays.
  EXPECT_EQ(left, with_notes);
  // The catalogue copy takes only the track files, not notes.txt.
  EXPECT_EQ(copied, track);
  EXPECT_TRUE(trackkit::check_maps(path("maps")).empty());
}

TEST_F(MapsDir, DisplayNameMustFitTheMenuPanel) {
  // Narrow and wide letters are chosen so width in menu pixels, not character count, decides: 40
  // characters fit, 80 do not.
  const std::string fits(40, 'i'), too_wide(80, 'W');
  EXPECT_LE(trackkit::menu_name_width(path("maps"), "Alpenschleife"), trackkit::kMenuNameRoom);
  EXPECT_GT(trackkit::menu_name_width(path("maps"), too_wide), trackkit::kMenuNameRoom);
  const KitRun refused =
      kit({"build", path("kurs.png"), path("kurs.txt"), path("out"), "--add-to", path("maps"), "--name", too_wide});
  // A name too wide is treated as bad usage, exit 2, and nothing is built.
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(contains(refused.err, "pixels wide in the menu, which has room for 290")) << refused.err;
  EXPECT_FALSE(fs::exists(root_ / "out"));
  const KitRun taken =
      kit({"build", path("kurs.png"), path("kurs.txt"), path("out"), "--add-to", path("maps"), "--name", fits});
  EXPECT_EQ(taken.status, 0) << taken.err;
}

TEST(TrackKit, DisplayNamesBecomeLatin1OrAreRefused) {
  EXPECT_EQ(trackkit::latin1_from_utf8("Grüne Hölle ß"), "Gr\xFCne H\xF6lle \xDF");
  EXPECT_EQ(trackkit::utf8_from_latin1("Gr\xFCne H\xF6lle \xDF"), "Grüne Hölle ß");
  // Refused: the empty name, characters outside Latin-1, a truncated sequence, an overlong
  // encoding and a line break.
  for (const char* refused : {"", "5 €", "Ωmega", "broken \xC3", "overlong \xC1\xBF", "two\nlines"})
    EXPECT_THROW(trackkit::latin1_from_utf8(refused), std::invalid_argument) << refused;
}

TEST_F(MapsDir, ResetTimeClearsOnlyTheBestLapAndAtomically) {
  set_line("maps/kurs/data.txt", 15, low_bytes(best_time_line(31.25f)));  // after the one barrier
  const std::string before = read_bytes(root_ / "maps/kurs/data.txt");
  ASSERT_TRUE(contains(kit({"times", path("maps")}).out, " 31.250"));

  // The write stops after 20 bytes; the old data.txt must survive whole and the temporary file
  // must be removed.
  platform::test_hooks::fail_next_write_after(20);
  const KitRun failed = kit({"reset-time", path("maps"), "kurs"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(contains(failed.err, "data.txt: cannot be written: the disk is full; the old file is kept"))
      << failed.err;
  EXPECT_EQ(read_bytes(root_ / "maps/kurs/data.txt"), before);
  EXPECT_FALSE(fs::exists(root_ / "maps/kurs/data.txt.tmp"));

  const KitRun reset = kit({"reset-time", path("maps"), "kurs"});
  EXPECT_EQ(reset.status, 0) << reset.err;
  std::string expected = before;
  const std::size_t line_15 = expected.rfind("\r\n", expected.size() - 3) + 2;
  expected.replace(line_15, expected.size() - line_15, "\r\n");
  EXPECT_EQ(read_bytes(root_ / "maps/kurs/data.txt"), expected);
  EXPECT_EQ(kit({"times", path("maps")}).out, "Strecke  Menü   Bestzeit  Autor  Medaille\nKurs     offen  –\n");

  const KitRun missing = kit({"reset-time", path("maps"), "fehlt"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(contains(missing.err, "fehlt/data.txt: file not found")) << missing.err;
  // 5000 barriers is past the limit, so reset-time refuses and leaves the file byte for byte.
  set_line("maps/kurs/data.txt", 12, "5000");
  const std::string bad = read_bytes(root_ / "maps/kurs/data.txt");
  const KitRun refused = kit({"reset-time", path("maps"), "kurs"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(contains(refused.err, "line 12: 5000 barriers")) << refused.err;
  EXPECT_EQ(read_bytes(root_ / "maps/kurs/data.txt"), bad);
}

// Whether the pixel's colour is within 40 of each channel of `expected`.
testing::AssertionResult shows_colour(const pictures::Pixels& picture, int x, int y, std::array<int, 3> expected) {
  const std::uint8_t* p = picture.at(x, y);
  // The tolerance of 40 allows for JPEG tiles; p[c] is promoted to int, so the difference may go
  // negative before abs.
  for (std::size_t c = 0; c < 3; ++c)
    if (std::abs(p[c] - expected[c]) > 40)
      return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
                                         << int(p[2]);
  return testing::AssertionSuccess();
}

TEST_F(MapsDir, PictureShowsSquaresStartAndBarriersWhereTheDescriptionPutThem) {
  // kurs.txt: start 75 75 heading right, squares at (0, 0), (250, 0), (250, 250), a
  // barrier at (10, 300). At scale 1 a picture pixel (x, y) lands on (x + 200, y + 200),
  // past the filler ring.
  const KitRun drawn = kit({"picture", path("maps/kurs"), path("kurs-bild.png"), "--scale", "1"});
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_EQ(drawn.out, "drew " + path("kurs-bild.png") + " (800 x 800)\n");
  const pictures::Pixels picture = pictures::decode_picture(path("kurs-bild.png"));
  const std::array<int, 3> square{255, 214, 0}, start{230, 30, 40}, barrier{255, 90, 200};
  // Points on the squares' outlines: the left edges of all three, square 2's right edge at 399,
  // and square 3's bottom edge at 400.
  for (const auto& [x, y] : {std::pair{0, 75}, {250, 75}, {250, 325}, {400 - 1, 75}, {325, 400}})
    EXPECT_TRUE(shows_colour(picture, x + 200, y + 200, square));
  for (const auto& [x, y] : {std::pair{75, 110}, {325, 75}, {325, 325}})  // outlined, not filled
    EXPECT_FALSE(shows_colour(picture, x + 200, y + 200, square));
  EXPECT_TRUE(shows_colour(picture, 75 + 200, 75 + 200, start));           // the car's centre
  EXPECT_TRUE(shows_colour(picture, 75 + 200 + 60, 75 + 200, start));      // the arrow points right
  EXPECT_FALSE(shows_colour(picture, 75 + 200, 75 + 200 + 40, start));     // and not down
  EXPECT_TRUE(shows_colour(picture, 10 + 200, 314 + 200, barrier));        // its left edge, 28 high
  EXPECT_TRUE(shows_colour(picture, 38 + 200, 314 + 200, barrier));        // its right edge, 28 wide
  EXPECT_TRUE(shows_colour(picture, 100 + 200, 200 + 200, {90, 90, 95}));  // the road, as it is
  // The filler is lightened: each grass channel c becomes (c + 470) / 3, so 50, 120, 40 give 173,
  // 196, 170.
  EXPECT_TRUE(shows_colour(picture, 100, 100, {(50 + 470) / 3, (120 + 470) / 3, (40 + 470) / 3}));  // faint filler
  EXPECT_TRUE(shows_colour(picture, 12, 12, {(50 + 470) / 3, (120 + 470) / 3, (40 + 470) / 3}));    // no best lap

  set_line("maps/kurs/data.txt", 15, low_bytes(best_time_line(31.25f)));
  // No --scale: the picture is drawn to fit the default width.
  ASSERT_EQ(kit({"picture", path("maps/kurs"), path("kurs-bild.png")}).status, 0);
  const pictures::Pixels with_time = pictures::decode_picture(path("kurs-bild.png"));
  EXPECT_EQ(with_time.width, 1600);        // the default fits 1600 pixels
  // With a best time stored, the top-left corner turns dark instead of showing filler.
  EXPECT_LT(with_time.at(12, 12)[1], 80);  // the best lap's dark box in the corner

  // Places far off the picture, as a hand-edited data.txt may hold them, draw nothing.
  set_line("maps/kurs/data.txt", 3, "1e30");
  set_line("maps/kurs/data.txt", 5, "1e30");
  set_line("maps/kurs/data.txt", 6, "-2147483648");
  set_line("maps/kurs/data.txt", 13, "2147483647");
  EXPECT_EQ(kit({"picture", path("maps/kurs"), path("kurs-bild.png")}).status, 0);

  // A missing tile stops the drawing with exit 1 and names the file.
  fs::remove(path("maps/kurs/map2-01-01.jpg"));
  const KitRun broken = kit({"picture", path("maps/kurs"), path("kurs-bild.png")});
  EXPECT_EQ(broken.status, 1);
  EXPECT_TRUE(contains(broken.err, "map2-01-01.jpg: file not found")) << broken.err;
}

TEST(TrackKit, BadUsageExitsWithTwo) {
  // Unknown or missing commands, too few or too many arguments, --add-to without --name and the
  // reverse, a name outside Latin-1, and a scale of zero or not a number.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"race"},
      {"check"},
      {"times", "a", "b"},
      {"reset-time", "maps"},
      {"build", "p.png", "d.txt"},
      {"build", "p.png", "d.txt", "out", "--add-to", "maps"},
      {"build", "p.png", "d.txt", "out", "--name", "X"},
      {"build", "p.png", "d.txt", "out", "--add-to", "maps", "--name", "5 €"},
      {"picture", "maps/kurs"},
      {"picture", "maps/kurs", "out.png", "--scale", "0"},
      {"picture", "maps/kurs", "out.png", "--scale", "2x"},
  };
  for (const std::vector<std::string>& args : cases) {
    const KitRun run = kit(args);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
    EXPECT_TRUE(contains(run.err, "usage: kurvenjagd-track")) << run.err;
  }
}

}  // namespace

namespace {

// The command lines ("kurvenjagd-track ...") that start a line of `text`, trimmed, with
// "usage:" dropped.
std::set<std::string> command_lines(const std::string& text) {
  std::set<std::string> commands;
  std::istringstream lines(text);
  // Keeps a line only if what precedes the command name is spaces or characters of "usage:"; since
  // these are a set of characters, any mix of them passes.
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("kurvenjagd-track ");
    if (at == std::string::npos || line.find_first_not_of(" usage:") < at) continue;
    // Trims trailing CR and spaces, so a README with CR LF lines compares equal to help's LF
    // lines.
    commands.insert(line.substr(at, line.find_last_not_of("\r ") + 1 - at));
  }
  return commands;
}

}  // namespace

// The players' tool papers list exactly the commands the kit's --help gives.
TEST(TrackKit, ReadmeListsEveryCommandAsHelpGivesIt) {
  std::vector<trackkit::Command> commands = trackkit::kit_commands();
  // Help is asked with the par command appended, as the program's own list holds it.
  commands.push_back(par::kParCommand);  // as the program has it
  std::ostringstream help, err;
  ASSERT_EQ(trackkit::run_command({"--help"}, help, err, commands), 0);
  const std::set<std::string> given = command_lines(help.str());
  ASSERT_FALSE(given.empty()) << help.str();
  // Compared as sets: order and repeated lines in the README do not matter, only that both give
  // the same commands.
  EXPECT_EQ(command_lines(read_bytes(KURVENJAGD_SOURCE_DIR "/packaging/README.txt")), given);
}
