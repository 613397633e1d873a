// `build --add-to --replace` over a listed track: the track keeps its place, its name and,
// while the lap is the same, its best lap; `unlock` opens tracks in the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/race/cipher.h"
#include "game/race/save_back.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"
#include "support/kit_run.h"
#include "support/temp_folder.h"
#include "trackkit/cli.h"
#include "trackkit/times.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
using test_support::read_bytes;
using test_support::write_bytes;

using test_support::kit;
using test_support::KitRun;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A plain picture of one colour: enough for the kit, and a new colour is a new picture.
void write_picture(const fs::path& path, int side, std::uint8_t green) {
  // Only green and alpha are set in each RGBA pixel; red and blue keep whatever Pixels gave them.
  pictures::Pixels picture(side, side);
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    picture.rgba[i + 1] = green;
    picture.rgba[i + 3] = 255;
  }
  // The kit takes this PNG as the track's picture.
  pictures::write_png(path.string(), picture);
}

// A start at (75, 75) facing 270 and three squares; the lap-moving cases change exactly one of
// these numbers.
const char* const kLap = "start 75 75 270\nsquare 0 0\nsquare 250 0\nsquare 250 250\n";

// maps/ listing "kurs" (with a best lap of 12.5 s) and "zwei", both open.
class ListedTrack : public testing::Test {
 protected:
  // Lists kurs and then zwei through two builds with --add-to, writes a best lap for kurs, and
  // keeps the catalogue bytes so tests can check they stay the same.
  ListedTrack() {
    fs::create_directories(root_ / "maps");
    write_picture(root_ / "kurs.png", 600, 120);
    write_bytes(root_ / "kurs.txt", std::string(kLap) + "barrier 10 300\n");
    // The two lines maps.txt holds before any track is listed; each build with --add-to appends a
    // folder and a name.
    write_bytes(root_ / "maps/maps.txt", "0\n39\n");
    EXPECT_EQ(kit({"build", path("kurs.png"), path("kurs.txt"), path("built/kurs"), "--add-to", path("maps"), "--name",
                   "Kurs"})
                  .status,
              0);
    EXPECT_EQ(kit({"build", path("kurs.png"), path("kurs.txt"), path("built/zwei"), "--add-to", path("maps"), "--name",
                   "Zwei"})
                  .status,
              0);
    // Written after both builds, so the tests start with a stored best lap.
    store_best_lap();
    catalogue_ = read_bytes(root_ / "maps/maps.txt");
  }

  // Writes 12.5 s into the best-time line of kurs's data file.
  void store_best_lap() const { replace_best_time_line(path("maps/kurs/data.txt"), 1, best_time_line(12.5f)); }

  std::string path(const std::string& relative) const { return (root_ / relative).string(); }
  // Index 0 is kurs, the first track listed.
  std::string best_lap_of_kurs() const { return trackkit::track_times(path("maps"))[0].best; }
  // Counts every entry in the folder, files and folders alike.
  std::size_t files_in(const std::string& relative) const {
    return std::size_t(std::distance(fs::directory_iterator(root_ / relative), fs::directory_iterator()));
  }

  test_support::TempFolder temp_{"kurvenjagd-update"};
  // Must follow temp_, since members are initialised in the order they are declared.
  const fs::path root_ = temp_.folder();
  std::string catalogue_;
};

TEST_F(ListedTrack, UpdateKeepsPlaceNameAndTheBestLapOfTheSameLap) {
  ASSERT_EQ(best_lap_of_kurs(), "12.500");
  EXPECT_EQ(files_in("maps/kurs"), 13u);  // 3 x 3 tiles, filler, barrier, preview, data.txt
  // A smaller, greener picture with more barriers, the lap where it was.
  write_picture(root_ / "neu.png", 400, 200);
  write_bytes(root_ / "neu.txt", std::string(kLap) + "barrier 10 10\nbarrier 100 100\n");
  // A file the kit did not make, to show a replace leaves it in place.
  write_bytes(root_ / "maps/kurs/notes.txt", "mine");
  const KitRun updated = kit({"build", path("neu.png"), path("neu.txt"), path("neu/kurs"), "--add-to", path("maps"),
                              "--replace", "--name", "Kurs"});
  ASSERT_EQ(updated.status, 0) << updated.err;
  EXPECT_TRUE(contains(updated.out, "updated \"Kurs\" in " + path("maps") + "; its best lap was kept")) << updated.out;
  // A kept lap gives no unlock advice.
  EXPECT_FALSE(contains(updated.out, "unlock")) << updated.out;
  // Place and name stay, so maps.txt is byte for byte the same.
  EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), catalogue_);
  EXPECT_EQ(best_lap_of_kurs(), "12.500");
  EXPECT_EQ(files_in("maps/kurs"), 9u);  // 2 x 2 tiles now, and the notes
  EXPECT_EQ(read_bytes(root_ / "maps/kurs/notes.txt"), "mine");
  // The tile's green is near 200, the new picture's colour; the JPEG tile may differ slightly,
  // hence the tolerance of 4.
  EXPECT_NEAR(pictures::decode_picture(path("maps/kurs/map2-00-00.jpg")).at(100, 100)[1], 200, 4);
}

TEST_F(ListedTrack, AMovedStartOrSquareClearsTheBestLap) {
  // Each differs from kLap by one number: the start's y, the start's angle, or the third square's
  // x.
  const std::string moved[] = {"start 75 76 270\nsquare 0 0\nsquare 250 0\nsquare 250 250\n",
                               "start 75 75 0\nsquare 0 0\nsquare 250 0\nsquare 250 250\n",
                               "start 75 75 270\nsquare 0 0\nsquare 250 0\nsquare 240 250\n"};
  for (const std::string& lap : moved) {
    write_bytes(root_ / "moved.txt", lap);
    const KitRun updated = kit({"build", path("kurs.png"), path("moved.txt"), path("built/kurs"), "--replace",
                                "--add-to", path("maps"), "--name", "Anders"});
    ASSERT_EQ(updated.status, 0) << updated.err;
    EXPECT_TRUE(contains(updated.out, "its best lap was cleared")) << lap << updated.out;
    // --name Anders does not rename a listed track; the output says where to do it by hand.
    EXPECT_TRUE(contains(updated.out, "its name stays; to rename it, edit line 4 of maps.txt")) << updated.out;
    // An en dash stands for no best lap.
    EXPECT_EQ(best_lap_of_kurs(), "–") << lap;
    EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), catalogue_);
    // Back to the old lap: the best lap is gone for good, and nothing says it was kept.
    const KitRun back = kit({"build", path("kurs.png"), path("kurs.txt"), path("maps/kurs"), "--replace"});
    EXPECT_EQ(back.out, "built " + path("maps/kurs") + "\n");
    EXPECT_EQ(best_lap_of_kurs(), "–");
    // Restores 12.5 s before the next moved lap.
    store_best_lap();
  }
}

TEST_F(ListedTrack, ATrackBuiltOverInPlaceKeepsItsBestLapToo) {
  // Straight into the listed folder with --replace but without --add-to; the best lap still stays.
  const KitRun rebuilt = kit({"build", path("kurs.png"), path("kurs.txt"), path("maps/kurs"), "--replace"});
  ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
  EXPECT_EQ(rebuilt.out, "built " + path("maps/kurs") + "\n" + path("maps/kurs") +
                             "; its best lap was kept (the start and the squares did not move)\n");
  EXPECT_EQ(best_lap_of_kurs(), "12.500");
  // Adding --add-to for a track already in place leaves maps.txt and the best lap as they were.
  const KitRun listed_in_place = kit({"build", path("kurs.png"), path("kurs.txt"), path("maps/kurs"), "--replace",
                                      "--add-to", path("maps"), "--name", "Kurs"});
  ASSERT_EQ(listed_in_place.status, 0) << listed_in_place.err;
  EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), catalogue_);
  EXPECT_EQ(best_lap_of_kurs(), "12.500");
}

TEST_F(ListedTrack, AListedFolderWithoutReplaceIsRefusedBeforeAnythingIsBuilt) {
  // Without --replace the kit exits 1 and creates no output folder.
  const KitRun refused =
      kit({"build", path("kurs.png"), path("kurs.txt"), path("new/kurs"), "--add-to", path("maps"), "--name", "K"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "kurvenjagd-track: " + path("maps") +
                             "/maps.txt: line 3 already lists the folder \"kurs\"; give --replace to update that "
                             "track\n");
  EXPECT_FALSE(fs::exists(root_ / "new"));
  EXPECT_EQ(best_lap_of_kurs(), "12.500");
}

TEST_F(ListedTrack, TheSameLapSpelledOtherwiseKeepsItsBestLap) {
  // An older kit or a hand edit may write the lap's numbers otherwise; the race reads the same lap.
  const fs::path data = root_ / "maps/kurs/data.txt";
  std::string bytes = read_bytes(data);
  // The five lap lines of data.txt as the kit writes them with CRLF; spelt with a point, a leading
  // space, trailing zeros, a plus and a leading zero, they read as the same numbers.
  const std::string lap = "363\r\n491\r\n270\r\n288\r\n416\r\n";
  ASSERT_NE(bytes.find(lap), std::string::npos) << bytes;
  bytes.replace(bytes.find(lap), lap.size(), "363.0\r\n 491\r\n270.00\r\n+288\r\n0416\r\n");
  write_bytes(data, bytes);
  const KitRun rebuilt = kit({"build", path("kurs.png"), path("kurs.txt"), path("maps/kurs"), "--replace"});
  ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
  EXPECT_TRUE(contains(rebuilt.out, "its best lap was kept")) << rebuilt.out;
  EXPECT_EQ(best_lap_of_kurs(), "12.500");
}

TEST_F(ListedTrack, ANewTrackOpensItselfAndTheLockedBeforeItAnUpdatedOneSaysHowToOpenIt) {
  // Only the first track stays open before drei is added.
  ASSERT_EQ(kit({"unlock", path("maps"), "1"}).status, 0);
  const KitRun added = kit(
      {"build", path("kurs.png"), path("kurs.txt"), path("built/drei"), "--add-to", path("maps"), "--name", "Drei"});
  ASSERT_EQ(added.status, 0) << added.err;
  // Adding drei at place 3 opens the first 3 tracks, zwei with it.
  EXPECT_TRUE(contains(added.out,
                       "as \"Drei\", track 3 of the menu\n"
                       "Line 2 of maps.txt now opens the first 3 tracks, so it shows no lock; this opened track 2 "
                       "as well.\n"))
      << added.out;
  // The open count in the first line is now 3, and the new lines end in CRLF.
  EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), "3\n41\nkurs\r\nKurs\r\nzwei\r\nZwei\r\ndrei\r\nDrei\r\n");

  // Locks back to one open track, so the update of zwei at place 2 reports a lock.
  ASSERT_EQ(kit({"unlock", path("maps"), "1"}).status, 0);
  const KitRun updated = kit({"build", path("kurs.png"), path("kurs.txt"), path("built/zwei"), "--replace", "--add-to",
                              path("maps"), "--name", "Zwei"});
  ASSERT_EQ(updated.status, 0) << updated.err;
  EXPECT_TRUE(contains(updated.out,
                       "It shows a lock in the menu (only the first 1 tracks are open); it can be raced "
                       "all the same, and\n  kurvenjagd-track unlock " +
                           path("maps") + " 2\nopens it.\n"))
      << updated.out;
  // Opening 3 when 3 are already open leaves maps.txt as it was.
  const KitRun opened = kit({"unlock", path("maps"), "3"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), "3\n41\nkurs\r\nKurs\r\nzwei\r\nZwei\r\ndrei\r\nDrei\r\n");
  const std::string unlocked = read_bytes(root_ / "maps/maps.txt");
  // A count above the 3 listed tracks, or below 0, is refused with status 1.
  for (const char* count : {"4", "-1"}) {
    const KitRun refused = kit({"unlock", path("maps"), count});
    EXPECT_EQ(refused.status, 1) << count;
    EXPECT_TRUE(contains(refused.err, "maps.txt: lists 3 tracks, so " + std::string(count) + " cannot be open"))
        << refused.err;
  }
  // A missing, malformed or empty count is a usage error, status 2.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"unlock", path("maps")}, {"unlock", path("maps"), "3x"}, {"unlock", path("maps"), ""}})
    EXPECT_EQ(kit(bad).status, 2) << testing::PrintToString(bad);
  // None of the refused unlocks changed maps.txt.
  EXPECT_EQ(read_bytes(root_ / "maps/maps.txt"), unlocked);
}

}  // namespace
