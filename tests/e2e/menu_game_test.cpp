// The main menu as a player meets it: whole games on the headless platform.
#include <gtest/gtest.h>

#include "support/game_dir.h"
#include "support/replayed.h"

namespace {

using test_support::GameDir;
using test_support::last_shown;
using test_support::replay_draws;
using test_support::shows;
using test_support::track;

std::string state(const char* rgb, const char* alpha) {
  return std::string(" color=") + rgb + " alpha=" + alpha + " rotation=0";
}

TEST(Menu, SelectionWrapsAround) {
  struct Case {
    int tracks;
    std::string keys;
    int selection;
  };
  const Case cases[] = {
      {1, "tap Right\nwait 1\ntap Left\nwait 1\ntap Right\n", 1},
      {3, "tap Left\n", 3},
      {3, "tap Right\nwait 1\ntap Right\nwait 1\ntap Right\n", 1},
      {3, "tap Right\ntap Right\n", 2},            // two presses in one frame move by one
      {3, "tap Right\ntap Left\n", 1},             // Right before Left: forward and back
      {3, "down Right\nwait 5\ndown Right\n", 2},  // held with auto-repeat: one step
  };
  for (const Case& c : cases) {
    std::vector<test_support::TrackSpec> tracks;
    for (int n = 1; n <= c.tracks; ++n) {
      // A named number: GCC 12 warns falsely (-Wrestrict) about a literal plus a temporary.
      const std::string number = std::to_string(n);
      tracks.push_back(track("t" + number, "Strecke " + number));
    }
    GameDir dir(tracks);
    const auto draws = replay_draws(dir, c.keys + "wait 3\n", 20);
    EXPECT_TRUE(shows(last_shown(draws), "\"Strecke " + std::to_string(c.selection) + "\""))
        << c.tracks << " tracks: " << c.keys;
  }
}

TEST(Menu, StartAndRightInOneFrameRaceTheSelectedTrackAndReturnOnIt) {
  GameDir dir({track("oval", "Ovalkurs"), track("berg", "Bergstrecke")});
  // S and Right hit in the same frame; Enter leaves the track-loaded screen; Escape ends
  // the race; the menu goes on afterwards until the script's end closes the window.
  const auto draws = replay_draws(dir, "tap S\ntap Right\nwait 1\ntap Enter\nwait 3\ntap Escape\nwait 5\n", 20);
  // The loading notice and the track-loaded screen are flips 1 and 2; the race follows.
  EXPECT_TRUE(shows(draws[3], "image maps/oval/default.jpg"));
  EXPECT_FALSE(shows(draws[3], "maps/berg"));
  // After the race the menu goes on, on the same track: leaving the race with Escape did
  // not end the program, and the Right press died with the flush.
  const auto& last = last_shown(draws);
  EXPECT_TRUE(shows(last, "image data/bg.jpg 0 0"));
  EXPECT_TRUE(shows(last, "\"Ovalkurs\""));
}

TEST(Menu, ALockedTrackStartsLikeAnyOther) {
  GameDir dir({track("oval")}, 0);
  const auto draws = replay_draws(dir, "tap Enter\nwait 1\ntap Space\nwait 2\ntap Escape\nwait 1\n", 4);
  EXPECT_TRUE(shows(draws[3], "\"Runde: "));
}

TEST(Menu, ATrackWithoutPreviewKeepsItsPlaceWithAPlaceholder) {
  test_support::TrackSpec bare = track("kahl", "Ohne Bild");
  bare.with_preview = false;
  GameDir dir({track("oval"), bare});
  const auto draws = replay_draws(dir, "tap Right\nwait 2\n", 2);
  const auto& frame = draws[2];
  ASSERT_GE(frame.size(), 7u);
  EXPECT_EQ(frame[5], "rect 80 460 300 300" + state("40,40,40", "1"));
  EXPECT_EQ(frame[6], "text 100 600 \"Ohne Bild\"" + state("255,255,255", "1") + " font=Font");
}

}  // namespace
