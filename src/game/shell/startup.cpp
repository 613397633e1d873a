/*
 * Starts the game and words the messages shown when it cannot start. startup queues picture and
 * font decoding before the window opens, then takes the results in request order. The car comes
 * first, then the background, the right arrow and the left arrow; the fonts follow font_requests,
 * which take_fonts mirrors. Each take must therefore match its request list position for position.
 * The catalogue is read between the background and the arrows.
 */
#include "game/shell/startup.h"

#include "game/shell/catalogue.h"
#include "game/shell/menu.h"
#include "game/state/picture_sizes.h"
#include "game/state/track_format.h"

namespace game {

namespace {

// Used only by the HUD number fonts in font_requests, unlike kTextFontFile, which other code also
// uses.
const std::string kNumberFontFile = data_file("Digir___.ttf");

}  // namespace

const std::string kTextFontFile = data_file("Adventure Subtitles.ttf");

void startup(Game& g, const std::string& title) {
  platform::Platform& p = g.p;
  // The menu's pictures decode on other cores while the window and its renderer start,
  // which takes longer than anything else here; they become textures in this order below.
  std::vector<pictures::PictureRequest> requests = race_picture_requests();
  // Appended after the race pictures, so the batch hands out the car first, then bg, arrowr and
  // arrowl.
  requests.insert(requests.end(), {{data_file("bg.jpg"), kLargestBackgroundSide},
                                   {data_file("arrowr.png"), kLargestArrowSide},
                                   {data_file("arrowl.png"), kLargestArrowSide}});
  platform::ImageBatch pictures = p.load_images(std::move(requests));
  // The fonts' glyphs need no renderer either: they rasterise meanwhile on a worker.
  platform::FontBatch fonts = p.load_fonts(font_requests());
  p.set_title(title);
  p.open_window();
  take_fonts(g, fonts);
  p.set_font(g.Font);
  p.create_timer(60);
  p.hide_pointer();
  // Must come before g.bg, because the car is the batch's first picture.
  take_race_pictures(g, pictures);
  g.bg = pictures.next();
  // Empties the tile grid and the checkpoint squares before any track has been loaded.
  for (auto& column : g.Map) column.fill(nullptr);
  g.Area.fill(Corner{});
  // If this throws, the two arrows are never taken from the batch.
  read_catalogue(g);
  g.PfeilR = pictures.next();
  g.PfeilL = pictures.next();
}

std::vector<platform::FontRequest> font_requests() {
  // Each request is a name, a font file and a size; this order is the one take_fonts reads back.
  return {{"ZahlenFont", kNumberFontFile, 30},     {"ZahlenFont_klein", kNumberFontFile, 15},
          {"Font", kTextFontFile, kSmallTextSize}, {"Font_gross", kTextFontFile, 20},
          {"Font_ganzgross", kTextFontFile, 30},   {"Font_ganzganzgross", kTextFontFile, 60}};
}

// The car alone, so a test drive can load it without the menu's pictures.
std::vector<pictures::PictureRequest> race_picture_requests() { return {{data_file("car.png"), kLargestRotatedSide}}; }

void take_race_pictures(Game& g, platform::ImageBatch& pictures) {
  g.Auto = pictures.next();
  g.Auto->move_handle_to_centre();
}

void take_fonts(Game& g, platform::FontBatch& fonts) {
  g.ZahlenFont = fonts.next();
  g.ZahlenFont_klein = fonts.next();
  g.Font = fonts.next();
  g.Font_gross = fonts.next();
  g.Font_ganzgross = fonts.next();
  g.Font_ganzganzgross = fonts.next();
}

void run_game(Game& g) {
  // Uses the default window title.
  startup(g);
  menu_loop(g);
}

std::string startup_failure(const platform::FileError& error, const std::string& game_folder) {
  const std::string& path = error.path();
  const std::string detail = std::string(" Genauer: ") + error.what();
  // A path outside data/ and maps/ gets only the generic sentence, since the game folder would not
  // help there.
  if (!path.starts_with(data_file("")) && !path.starts_with(maps_file("")))
    return "Eine Datei lässt sich nicht lesen." + detail;
  return "Eine Datei des Spiels fehlt oder lässt sich nicht lesen; Kurvenjagd sucht data/ und maps/maps.txt in " +
         game_folder + "." + detail;
}

// Carries the platform's own reason after the German sentence.
std::string display_failure(const std::string& detail) {
  return "Das Spiel kann kein Fenster öffnen, um sich zu zeigen. Genauer: " + detail;
}

}  // namespace game
