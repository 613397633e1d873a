// Medal times from an author lap, and the medal a best lap earns, in whole milliseconds.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "trackkit/medals.h"

namespace {

using trackkit::medals_for;

TEST(Medals, RoundUpToTheNextTenthUnlessExact) {
  struct Case {
    int par, gold, silver, bronze;
  };
  const Case cases[] = {
      {10866, 11600, 13100, 16300},  // 11.518, 13.039, 16.299
      {10000, 10600, 12000, 15000},  // exact tenths stay
      {10001, 10700, 12100, 15100},  // a millisecond more is the next tenth
      {1, 100, 100, 100},
  };
  for (const Case& c : cases) {
    const trackkit::Medals medals = medals_for(c.par);
    EXPECT_EQ(medals.author_ms, c.par);
    EXPECT_EQ(medals.gold_ms, c.gold) << c.par;
    EXPECT_EQ(medals.silver_ms, c.silver) << c.par;
    EXPECT_EQ(medals.bronze_ms, c.bronze) << c.par;
  }
}

// Each limit is inclusive: a lap equal to a medal's time earns it, one millisecond more earns the
// next one, and past bronze the dash.
TEST(Medals, ABestLapEarnsTheMedalWhoseTimeItMeets) {
  const trackkit::Medals medals = medals_for(10866);
  EXPECT_EQ(trackkit::medal_earned(medals, 10866), "Autor");
  EXPECT_EQ(trackkit::medal_earned(medals, 10867), "Gold");
  EXPECT_EQ(trackkit::medal_earned(medals, 11600), "Gold");
  EXPECT_EQ(trackkit::medal_earned(medals, 11601), "Silber");
  EXPECT_EQ(trackkit::medal_earned(medals, 16300), "Bronze");
  EXPECT_EQ(trackkit::medal_earned(medals, 16301), "–");
}

// Only a whole part, a dot and exactly three decimals are read. Fewer or more decimals, no whole
// part, a comma, letters or the seven-digit whole part give nullopt.
TEST(Medals, OnlyHudTimesReadAsMilliseconds) {
  EXPECT_EQ(trackkit::milliseconds("31.234"), 31234);
  EXPECT_EQ(trackkit::milliseconds("0.050"), 50);
  for (const char* text : {"–", "?", "31.23", "31.2345", ".234", "3a.234", "31,234", "1234567.000"})
    EXPECT_EQ(trackkit::milliseconds(text), std::nullopt) << text;
}

// Only the first line of author.keys is read, and its trailing \r is ignored; the same line
// further down gives no par.
TEST(Medals, TheParIsReadFromTheAuthorLapsFirstLine) {
  const test_support::TempFolder folder;
  EXPECT_EQ(trackkit::recorded_par(folder.folder().string()), std::nullopt);  // no author.keys
  test_support::write_bytes(folder.file("author.keys"), "# Autorenzeit: 10.866\r\ntap S\n");
  EXPECT_EQ(trackkit::recorded_par(folder.folder().string()), 10866);
  test_support::write_bytes(folder.file("author.keys"), "tap S\n# Autorenzeit: 10.866\n");
  EXPECT_EQ(trackkit::recorded_par(folder.folder().string()), std::nullopt);
}

}  // namespace
