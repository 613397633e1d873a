/*
 * Builds the document into a track with the kit and races it with the game's own code.
 * build_as_it_stands writes a scratch description beside the document's own and builds from it.
 * TestDrive::race then switches the current game folder to its temporary one for the race, and
 * afterwards resets the key and drawing state the race left behind.
 */
#include "editor/window/test_drive.h"

#include "game/race/play_game.h"
#include "game/shell/startup.h"
#include "game/state/track_format.h"
#include "platform/files.h"
#include "platform/game_folder.h"
#include "platform/utf8_path.h"
#include "trackkit/build.h"
#include "trackkit/description_text.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

constexpr char16_t kTrack[] = u"probefahrt";

// A file that is removed when it goes.
struct Scratch {
  // The error_code removal never throws from the destructor, so the scratch description goes
  // whether the build succeeds or throws.
  std::string path;
  ~Scratch() {
    std::error_code ignored;
    fs::remove(utf8_path(path), ignored);
  }
};

}  // namespace

void load_race_looks(game::Game& race) {
  platform::Platform& p = race.p;
  platform::FontBatch fonts = p.load_fonts(game::font_requests());
  game::take_fonts(race, fonts);
  platform::ImageBatch pictures = p.load_images(game::race_picture_requests());
  game::take_race_pictures(race, pictures);
  // Map's pointers and Area are cleared so no earlier track's state is left before a race loads
  // one.
  for (auto& column : race.Map) column.fill(nullptr);
  race.Area.fill(game::Corner{});
}

TestDrive::TestDrive() : folder_("kurvenjagd-probefahrt") { fs::create_directory(folder() / game::kMapsFolder); }

void build_as_it_stands(const TrackDocument& document, const fs::path& track_dir) {
  // The description goes beside the real one, so the files it names are found as there.
  const std::string drive_name = utf8_string(track_dir.parent_path().parent_path().filename());
  const fs::path beside =
      utf8_path(document.files().description).parent_path() / utf8_path(".probefahrt-" + drive_name + ".txt");
  const Scratch description{utf8_string(beside)};
  platform::replace_file(description.path,
                         trackkit::description_text(document.description(), utf8_string(beside.parent_path())));
  trackkit::build_track(document.files().picture, description.path, utf8_string(track_dir), true);
}

void TestDrive::race(game::Game& race, const TrackDocument& document) {
  build_as_it_stands(document, folder() / game::kMapsFolder / kTrack);
  // The drive's folder is current only within this scope, so PlayGame loads from it and the
  // previous folder returns afterwards, also when it throws.
  const platform::UsingGameFolder in_drive{platform::GameFolder(folder())};
  game::PlayGame(race, kTrack);
  platform::Platform& p = race.p;
  // Keys pressed during the race are dropped and colour, alpha and rotation are reset, so the
  // editor's next frame draws from a known state.
  p.flush_keys();
  p.set_color(255, 255, 255);
  p.set_alpha(1);
  p.set_rotation(0);
}

}  // namespace editor
