// The author-lap search on the fixture oval: the same keys whatever the number of threads,
// the timed lap where the search says it is, and a search round a found lap that always
// keeps that lap's own car; on a generated track, a flying lap faster than the first.
#include <gtest/gtest.h>

#include "par/flying_lap.h"
#include "par/lap_reference.h"
#include "par/shortest_lap.h"
#include "platform/utf8_path.h"
#include "support/game_dir.h"
#include "trackgen/generate.h"

namespace {

TEST(FlyingLap, SameKeysOnAnyNumberOfThreadsAndTheTimedLapWhereItSays) {
  test_support::GameDir dir({test_support::track()});
  const par::TrackRun track = par::start_track(dir.root() / "maps" / "oval");
  const par::Guide guide = par::lap_guide(track);
  std::vector<par::Keys> first;
  for (int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    par::SearchSettings settings;
    settings.threads = threads;
    const par::FlyingLap lap = par::search_flying_lap(track, guide, settings, [](int, int) {});
    ASSERT_TRUE(lap.found());
    if (first.empty()) first = lap.keys;
    EXPECT_TRUE(lap.keys == first);

    // The timed lap begins with a crossing of square 1 and the keys end with the next.
    const std::vector<par::Car> cars = par::drive(track, track.after_first_frame, lap.keys);
    ASSERT_GE(lap.counted_from, 2u);
    ASSERT_LT(lap.counted_from, cars.size());
    EXPECT_EQ(cars[lap.counted_from - 1].Runde, cars[lap.counted_from - 2].Runde + 1);
    EXPECT_EQ(cars.back().Runde, cars[cars.size() - 2].Runde + 1);
    EXPECT_EQ(cars.back().Runde, cars[lap.counted_from - 1].Runde + 1);
  }
}

// Even a beam of one car a phase finds the reference's own lap again, or a faster one:
// the reference's car goes before every other, however they are estimated.
TEST(FlyingLap, SearchRoundAFoundLapKeepsItsOwnCar) {
  test_support::GameDir dir({test_support::track()});
  const par::TrackRun track = par::start_track(dir.root() / "maps" / "oval");
  const par::Guide guide = par::lap_guide(track);
  par::SearchSettings settings;
  settings.polishes = 0;
  const par::FlyingLap lap = par::search_flying_lap(track, guide, settings, [](int, int) {});
  ASSERT_GE(lap.counted_from, 40u);

  std::vector<par::Car> cars{track.after_first_frame};
  for (const par::Car& car : par::drive(track, track.after_first_frame, lap.keys)) cars.push_back(car);
  const std::size_t from = (lap.counted_from - 40) / 4 * 4;
  const par::LapReference reference(cars, from);
  settings.beam = 1;
  const par::SearchedLaps again = par::search_laps(
      track, guide, cars[from], 2, settings, [](int, int) {}, &reference);
  ASSERT_GT(again.counted_from, 0u);
  EXPECT_LE(again.keys.size() - again.counted_from, lap.keys.size() - lap.counted_from);
}

// On this generated track the quickest first lap creeps past a fence's end, and searched
// together with it the second lap came out slower still (18.4 s after 14.9 s): the timed
// lap must be a flying lap, faster than the standing one before it.
TEST(FlyingLap, TheTimedLapIsFasterThanAFirstLapThatCreptPastAStack) {
  test_support::GameDir dir({test_support::track("kurvig", "Kurvig")});  // listed, then generated over
  const std::filesystem::path folder = dir.root() / "maps" / "kurvig";
  trackgen::generate_track(platform::utf8_string(folder), {11, 1800, 1800, trackgen::Style::twisty}, false);
  const par::TrackRun track = par::start_track(folder);
  const par::FlyingLap lap = par::search_flying_lap(track, par::lap_guide(track), {}, [](int, int) {});
  ASSERT_TRUE(lap.found());
  EXPECT_LT(lap.keys.size() - lap.counted_from, lap.counted_from);
}

}  // namespace
