// The editor's message after Ctrl+S: German sentences that fit the status line.
#include "editor/save_message.h"

#include <gtest/gtest.h>

#include <numeric>

#include "game/shell/startup.h"
#include "pictures/glyphs.h"
#include "trackkit/latin1_names.h"
#include "trackkit/menu_name.h"

namespace {

using trackkit::BestLap;
using trackkit::BuildReport;
using trackkit::MenuPlace;

// Handed to one case as a build warning; the expected message leaves it out of the status line.
const char* const kWarning =
    "/home/jürgen/Strecken/kurs.txt:1: the start (175, 475) is not in square 1 at (100, 400): every race begins "
    "with a drive to square 1 that no lap time counts";

// A report for a track listed in the menu at place, with the given best-lap outcome and warnings;
// the last field stays empty.
BuildReport listed(MenuPlace place, BestLap best_lap = BestLap::None, std::vector<std::string> warnings = {}) {
  return {std::move(warnings), std::move(place), best_lap, ""};
}

// The widest ISO 8859-1 name the menu takes.
std::string widest_menu_name(const pictures::GlyphSet& font) {
  // Grows a name of W characters while its width in the font stays within kMenuNameRoom, so the
  // first W that would overflow is left off.
  std::u16string name;
  while (pictures::text_width(font, name + u'W') <= trackkit::kMenuNameRoom) name += u'W';
  // Each UTF-16 unit becomes one byte; the name holds only W, so nothing is lost.
  return std::string(name.begin(), name.end());
}

TEST(SaveMessage, SaysInGermanWhatWasSavedAndWhereTheTrackStandsAndFitsTheStatusLine) {
  // The wrapped-line check at the end of the loop measures with this font's glyphs, so it must
  // load or the test stops here.
  const pictures::RasterisedFont font = pictures::rasterise_builtin_font("Font", game::kSmallTextSize);
  ASSERT_TRUE(font.ok) << font.problem;
  const editor::TrackFiles in_maps{
      "/home/jürgen/Strecken/kurs.png", "/home/jürgen/Strecken/kurs.txt", "/spiel/maps", "Mein Kurs", "", false};
  // Not in a maps folder but built into a folder of its own, so the message names the build folder
  // instead of a menu place.
  editor::TrackFiles built_only = in_maps;
  built_only.maps_dir.clear();
  built_only.built_dir = "/home/jürgen/Strecken/gebaut/kurs/";
  const std::string widest = widest_menu_name(font.glyphs);
  // iota from 2 over 498 slots gives places 2 through 499, every place before 500, for the longest
  // case.
  std::vector<int> all_before_last(498);
  std::iota(all_before_last.begin(), all_before_last.end(), 2);
  struct Case {
    editor::TrackFiles files;
    std::optional<BuildReport> built;
    std::string said;
  };
  // Covers a save without a build, a build only, a listed track opening one, two or a run of other
  // tracks (the list reads "2 und 3" for two and "2 bis 8" for a run), a kept or cleared best lap,
  // and the longest message.
  const Case cases[] = {
      {built_only, std::nullopt, "Die Beschreibung kurs.txt ist gespeichert."},
      {built_only, BuildReport{}, "Gespeichert und im Ordner kurs gebaut."},
      {in_maps, listed({4, "Mein Kurs", true, true, {}}),
       "Gespeichert: \"Mein Kurs\" steht als Strecke 4 im Menü und ist offen."},
      {in_maps, listed({4, "Gr\xFCn", true, true, {3}}),
       "Gespeichert: \"Grün\" steht als Strecke 4 im Menü und ist offen. Damit ist auch Strecke 3 offen."},
      {in_maps, listed({4, "Mein Kurs", true, true, {2, 3}}),
       "Gespeichert: \"Mein Kurs\" steht als Strecke 4 im Menü und ist offen. Damit sind auch die Strecken 2 und "
       "3 offen."},
      {in_maps, listed({9, "Mein Kurs", true, true, {2, 3, 4, 5, 6, 7, 8}}),
       "Gespeichert: \"Mein Kurs\" steht als Strecke 9 im Menü und ist offen. Damit sind auch die Strecken 2 bis "
       "8 offen."},
      {in_maps, listed({2, "Mein Kurs", false, true, {}}, BestLap::Kept),
       "Gespeichert: \"Mein Kurs\", Strecke 2 im Menü, ist neu gebaut. Die Bestzeit bleibt, denn Start und Felder "
       "liegen wie zuvor."},
      {in_maps, listed({2, "Mein Kurs", false, false, {}}, BestLap::Cleared),
       "Gespeichert: \"Mein Kurs\", Strecke 2 im Menü, ist neu gebaut. Die Bestzeit ist gelöscht, denn der Start "
       "oder ein Feld wurde verschoben. Sie ist im Menü gesperrt; kurvenjagd-track unlock öffnet sie."},
      // The kit's warning in English is the editor's own finding, shown in German already.
      {in_maps, listed({2, "Mein Kurs", true, true, {}}, BestLap::None, {kWarning}),
       "Gespeichert: \"Mein Kurs\" steht als Strecke 2 im Menü und ist offen."},
      // The longest there is: the widest name, the last place and every other track opened.
      {in_maps, listed({500, widest, true, true, all_before_last}, BestLap::Cleared),
       "Gespeichert: \"" + widest +
           "\" steht als Strecke 500 im Menü und ist offen. Die Bestzeit ist gelöscht, "
           "denn der Start oder ein Feld wurde verschoben. Damit sind auch die Strecken 2 bis 499 offen."},
  };
  for (const Case& c : cases) {
    // A missing build report means only the description file was saved.
    const std::string said = editor::save_message(c.files, c.built);
    EXPECT_EQ(said, c.said);
    const std::string shown = trackkit::latin1_from_utf8(said);  // the window's fonts hold ISO 8859-1
    std::u16string text;
    // Widens each byte to the unit of the same code, through unsigned char so bytes above 127 do
    // not sign-extend.
    for (const char c : shown) text += char16_t(static_cast<unsigned char>(c));
    // Whatever the case, the message must wrap into at most kMessageLines lines of kMessageWidth.
    EXPECT_LE(pictures::wrapped_lines(font.glyphs, text, editor::kMessageWidth).size(), editor::kMessageLines) << said;
  }
}

}  // namespace
