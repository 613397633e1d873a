// kurvenjagd-editor: makes a track from a picture with the mouse, test-drives it and
// saves it into the menu. See editor/window/editor_args.h for the command line.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/opened_folder.h"
#include "editor/picture_write.h"
#include "editor/track_document.h"
#include "editor/window/editor_args.h"
#include "editor/window/editor_window.h"
#include "game/state/picture_sizes.h"
#include "game/state/track_format.h"
#include "platform/command_line.h"
#include "platform/display_error.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/game_folder.h"
#include "platform/sdl/headless_platform.h"
#include "platform/sdl/window_platform.h"
#include "platform/termination.h"
#include "platform/utf8_path.h"
#include "track_folder/tyre_stack.h"
#include "trackkit/build.h"
#include "trackkit/menu_name.h"

namespace {

namespace fs = std::filesystem;
using editor::UsageError;

// The game's folder holds data/: beside the program in a download, one up in a build.
platform::GameFolder game_folder() {
  const fs::path beside = platform::program_folder();
  std::error_code ignored;
  // The parent folder is chosen only when data/ is missing beside the program and present one
  // folder up; otherwise, even when neither has it, the program's own folder is used. An error
  // from exists counts as absent.
  if (!fs::exists(beside / game::kDataFolder, ignored) && fs::exists(beside.parent_path() / game::kDataFolder, ignored))
    return platform::GameFolder(beside.parent_path());
  return platform::GameFolder(beside);
}

std::string menu_name(const editor::EditorArgs& args) {
  // Without a maps folder there is no menu, so the menu name is left empty.
  return args.maps_dir.empty() ? "" : trackkit::menu_name_argument(args.maps_dir, args.name);
}

// A picture as it is, or a track folder's tiles joined (its picture written later), masked
// as the game shows pictures.
editor::OpenedTrack open_track(const editor::EditorArgs& args) {
  // A track folder comes from open_track_folder, which joins its tiles and writes its description;
  // otherwise the picture file itself is decoded, with track_folder::kLargestPicture as its limit.
  if (!args.track_dir.empty()) return editor::open_track_folder(args.track_dir);
  editor::OpenedTrack opened{{args.picture, args.description, args.maps_dir, menu_name(args), "", args.replace},
                             pictures::decode_picture(args.picture, track_folder::kLargestPicture)};
  // Only this branch masks here, since a track folder's picture comes masked from
  // open_track_folder.
  pictures::apply_mask_rule(opened.picture);
  return opened;
}

std::unique_ptr<platform::Platform> make_platform(const editor::EditorArgs& args) {
  // An empty script path means an interactive window; otherwise the keys come from the script
  // file, read up to kLargestTextFile, and run without a window.
  if (args.script.empty()) return std::make_unique<platform::WindowPlatform>();
  auto headless = std::make_unique<platform::HeadlessPlatform>();
  headless->set_script(platform::parse_key_script(platform::read_file(args.script, platform::kLargestTextFile)));
  return headless;
}

int edit(const editor::EditorArgs& args) {
  // In a window SDL turns SIGTERM and SIGINT into a termination request; headless this
  // does, so the loop ends and the test drive's folder goes either way.
  std::optional<platform::DeferTermination> deferred;
  // The deferral lives until edit returns, so it covers the whole scripted run.
  if (!args.script.empty()) deferred.emplace();
  editor::OpenedTrack opened = open_track(args);
  const editor::TrackFiles& files = opened.files;
  const pictures::Pixels& picture = opened.picture;
  // The picture is passed only for a track folder, whose joined picture must still be written; a
  // plain picture gets nullptr. `picture` refers into `opened`, which is declared first and so
  // outlives picture_write, as PictureWrite requires.
  editor::PictureWrite picture_write(files, args.track_dir.empty() ? nullptr : &picture);
  // A missing description reads as a default one, so the barrier picture and the filler colour
  // fall back below.
  const trackkit::Description described = platform::file_exists(files.description)
                                              ? trackkit::read_description(files.description)
                                              : trackkit::Description{};
  platform::GameFolder::set_current(game_folder());
  std::unique_ptr<platform::Platform> p = make_platform(args);
  editor::TestDrive drive;
  // Without a barrier picture in the description, a default tyre stack of
  // trackkit::kDefaultBarrierSize is written into the test drive's folder and loaded instead.
  std::string stack_path = described.barrier_picture;
  if (stack_path.empty()) {
    stack_path = platform::utf8_string(drive.folder() / "reifen.png");
    pictures::write_png(stack_path, track_folder::tyre_stack(trackkit::kDefaultBarrierSize));
  }
  p->set_title("Kurvenjagd-Editor: " + platform::utf8_string(platform::utf8_path(files.picture).filename()));
  p->open_window();
  p->create_timer(60);
  p->show_pointer();
  game::Game race(*p);
  editor::load_race_looks(race);
  // The filler colour falls back to the picture's edge colour when the description names none.
  const editor::Looks looks{race, p->image_from(files.picture, picture),
                            p->load_image(stack_path, game::kLargestBarrierSide),
                            described.filler_colour.value_or(trackkit::edge_colour(picture))};
  // The barrier size the document works with comes from the loaded stack image, not from the
  // description; the road mask is computed once here from the picture.
  editor::TrackDocument document(files, picture.width, picture.height, looks.stack->width, looks.stack->height,
                                 editor::RoadMask(picture));
  editor::run_editor(race, document, looks, drive, picture_write);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::use_utf8_console();
  const std::vector<std::string> args = platform::utf8_arguments(argc, argv);
  // Help is shown only when it is the sole argument; anything else goes to the parser.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << editor::kEditorUsage << editor::kEditorHelp;
    return 0;
  }
  try {
    return edit(editor::parse_editor_args(args));
  } catch (const UsageError& error) {
    std::cerr << arguments::usage_problem("kurvenjagd-editor", error) << "\n" << editor::kEditorUsage;
    return 2;
  } catch (const platform::ScriptError& error) {
    std::cerr << "kurvenjagd-editor: the script: " << error.what() << "\n";
    return 2;
  } catch (const platform::DisplayError& error) {
    platform::WindowPlatform::show_error(error.what());
    return 1;
  } catch (const std::exception& error) {  // platform::FileError and failed folder operations
    platform::WindowPlatform::show_error(std::string("kurvenjagd-editor: ") + error.what());
    return 1;
  }
}
