#include "game/shell/startup.h"

#include "game/shell/catalogue.h"
#include "game/shell/menu.h"
#include "game/state/picture_sizes.h"

namespace game {

namespace {

const char* const kNumberFontFile = "data/Digir___.ttf";

}  // namespace

const char* const kTextFontFile = "data/Adventure Subtitles.ttf";

void startup(Game& g) {
  platform::Platform& p = g.p;
  // The menu's pictures decode on other cores while the window and its renderer start,
  // which takes longer than anything else here; they become textures in this order below.
  platform::ImageBatch pictures = p.load_images({{"data/car.png", kLargestRotatedSide},
                                                 {"data/bg.jpg", kLargestBackgroundSide},
                                                 {"data/arrowr.png", kLargestArrowSide},
                                                 {"data/arrowl.png", kLargestArrowSide}});
  p.set_title("Kurvenjagd");
  p.open_window();
  g.ZahlenFont = p.load_font("ZahlenFont", kNumberFontFile, 30);
  g.ZahlenFont_klein = p.load_font("ZahlenFont_klein", kNumberFontFile, 15);
  g.Font = p.load_font("Font", kTextFontFile, kSmallTextSize);
  g.Font_gross = p.load_font("Font_gross", kTextFontFile, 20);
  g.Font_ganzgross = p.load_font("Font_ganzgross", kTextFontFile, 30);
  g.Font_ganzganzgross = p.load_font("Font_ganzganzgross", kTextFontFile, 60);
  p.set_font(g.Font);
  p.create_timer(60);
  p.hide_pointer();
  p.set_alpha_blending();
  g.Auto = pictures.next();
  g.Auto->move_handle_to_centre();
  g.bg = pictures.next();
  for (auto& column : g.Map) column.fill(nullptr);
  g.Area.fill(0);
  read_catalogue(g);
  g.PfeilR = pictures.next();
  g.PfeilL = pictures.next();
}

void run_game(Game& g) {
  startup(g);
  menu_loop(g);
}

std::string startup_failure(const platform::FileError& error, const std::string& game_folder) {
  const std::string& path = error.path();
  if (!path.starts_with("data/") && !path.starts_with("maps/")) return error.what();
  return std::string(error.what()) + " (Kurvenjagd looks for data/ and maps/maps.txt in " + game_folder + ")";
}

}  // namespace game
