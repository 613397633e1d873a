// The startup sequence, in its fixed order, and the way the program ends.
#include <gtest/gtest.h>

#include "game/shell/startup.h"
#include "platform/file_error.h"
#include "platform/key_script.h"
#include "platform/sdl/headless_platform.h"
#include "support/game_dir.h"
#include "support/recorder.h"

using namespace game;

namespace {

// startup must ask the platform for title, window, fonts, timer, pointer and pictures in exactly
// this order; the recorder logs each setup call as a string.
TEST(Startup, RunsItsStepsInOrder) {
  // Two tracks, so two map_mini previews are loaded, in the order the directory lists them.
  test_support::GameDir dir({test_support::track("oval"), test_support::track("berg")});
  platform::HeadlessPlatform p(false);
  test_support::Recorder recorder;
  p.set_recorder(&recorder);
  Game g(p);
  startup(g);
  // The track previews come after the background picture and before the two arrows.
  const std::vector<std::string> expected{
      "set_title Kurvenjagd",
      "open_window 1024 768",
      "load_font ZahlenFont data/Digir___.ttf 30",
      "load_font ZahlenFont_klein data/Digir___.ttf 15",
      "load_font Font data/Adventure Subtitles.ttf 12",
      "load_font Font_gross data/Adventure Subtitles.ttf 20",
      "load_font Font_ganzgross data/Adventure Subtitles.ttf 30",
      "load_font Font_ganzganzgross data/Adventure Subtitles.ttf 60",
      "create_timer 60",
      "hide_pointer",
      "load_image data/car.png",
      "load_image data/bg.jpg",
      "load_image maps/oval/map_mini.jpg",
      "load_image maps/berg/map_mini.jpg",
      "load_image data/arrowr.png",
      "load_image data/arrowl.png",
  };
  EXPECT_EQ(recorder.setups, expected);
  EXPECT_FLOAT_EQ(g.Auto->handle_x, 8.5f);  // the 17 x 33 test car: centre on a half pixel
  EXPECT_FLOAT_EQ(g.Auto->handle_y, 16.5f);
  // Both counters start at 1 once startup has run.
  EXPECT_EQ(g.AktuelleMapauswahl, 1);
  EXPECT_EQ(g.Naechstes_Kollisionsfeld, 1);
}

TEST(Startup, AMissingPictureStopsWithTheFileNamed) {
  test_support::GameDir dir({test_support::track()});
  // Removed after GameDir has written the game's files, so startup gets as far as the car picture
  // and fails on it.
  std::filesystem::remove("data/car.png");
  platform::HeadlessPlatform p(false);
  Game g(p);
  try {
    startup(g);
    // Reached only if startup did not throw.
    FAIL();
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.path(), "data/car.png");
  }
}

TEST(Startup, MissingGameFilesSayInGermanWhereTheGameLookedWithTheDetailAfter) {
  const char* const looked =
      "Eine Datei des Spiels fehlt oder lässt sich nicht lesen; Kurvenjagd sucht data/ und "
      "maps/maps.txt in /spiele/kurvenjagd. Genauer: ";
  struct Case {
    const char* removed;
    const char* detail;
  };
  // Removing maps.txt, or the whole data folder; for the folder the detail names data/car.png, the
  // first picture startup loads.
  const Case cases[] = {{"maps/maps.txt", "maps/maps.txt: file not found"}, {"data", "data/car.png: file not found"}};
  for (const Case& c : cases) {
    test_support::GameDir dir({test_support::track()});
    std::filesystem::remove_all(c.removed);
    platform::HeadlessPlatform p(false);
    Game g(p);
    try {
      startup(g);
      FAIL() << c.removed;
    } catch (const platform::FileError& error) {
      // startup_failure puts the German sentence naming the game folder first, then the file's
      // path and problem.
      EXPECT_EQ(startup_failure(error, "/spiele/kurvenjagd"), std::string(looked) + c.detail);
    }
  }
  // Files elsewhere say only what they are.
  EXPECT_EQ(startup_failure(platform::FileError("/home/kurs.txt", "cannot be read"), "/spiele"),
            "Eine Datei lässt sich nicht lesen. Genauer: /home/kurs.txt: cannot be read");
}

TEST(Startup, EscapeHeldAtTheMenuEndsTheProgramWithoutAFrame) {
  test_support::GameDir dir({test_support::track()});
  platform::HeadlessPlatform p(false);
  // Escape is down from the very first frame.
  p.set_script(platform::parse_key_script("down Escape\n"));
  Game g(p);
  run_game(g);
  // The program ends before any frame is flipped.
  EXPECT_EQ(p.flips(), 0);
}

TEST(Startup, ACloseRequestEndsTheMenu) {
  test_support::GameDir dir({test_support::track()});
  platform::HeadlessPlatform p(false);
  // Three waited frames pass before the close request, one flip each, and the close ends the run.
  p.set_script(platform::parse_key_script("wait 3\nclose\n"));
  Game g(p);
  run_game(g);
  EXPECT_EQ(p.flips(), 3);
}

}  // namespace
