#pragma once
#include <string>
#include <vector>

#include "game/state/game.h"
#include "platform/file_error.h"

namespace game {

// The whole program, in the current game folder (platform/game_folder.h): startup in its fixed order,
// then the menu loop until the player quits. Throws platform::FileError when a file
// under data/ or the catalogue cannot be used.
void run_game(Game& g);

// The font of the menu's texts and the size of its small ones (the track name, the credits).
extern const std::string kTextFontFile;
constexpr int kSmallTextSize = 12;

// Startup alone (window, fonts, timer, pictures, containers, catalogue, arrows); the
// window takes the title given.
void startup(Game& g, const std::string& title = "Kurvenjagd");

// The game's six fonts, to rasterise ahead with Platform::load_fonts; take_fonts then
// stores them in the record, in that order.
std::vector<platform::FontRequest> font_requests();
void take_fonts(Game& g, platform::FontBatch& fonts);

// The pictures a race draws beside its track (the car), which startup loads first and a
// test drive loads alone; take_race_pictures stores them in the record, in that order.
std::vector<pictures::PictureRequest> race_picture_requests();
void take_race_pictures(Game& g, platform::ImageBatch& pictures);

// What the player reads when a file stopped the game: in German, the error's own text
// after it. One under data/ or maps/ also names the folder the game looked in, so a
// player who started it from elsewhere knows what to move.
std::string startup_failure(const platform::FileError& error, const std::string& game_folder);
// The same when the machine cannot show the game; `detail` says why.
std::string display_failure(const std::string& detail);

}  // namespace game
