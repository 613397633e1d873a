#pragma once
// F5: the track as it stands, built by the kit into a folder of its own and raced with
// the game's own race code (loading screens, HUD, car, laps) in the editor's window,
// until Escape.
#include <filesystem>
#include <string>

#include "common/temp_folder.h"
#include "editor/track_document.h"
#include "game/state/game.h"

namespace editor {

// The game's fonts and car, from data/ in the current game folder.
void load_race_looks(game::Game& race);

// Builds the track as it stands into `track_dir` with the kit, replacing what is there.
// Throws std::exception saying why it cannot be built; the editor's files stay as they are.
void build_as_it_stands(const TrackDocument& document, const std::filesystem::path& track_dir);

class TestDrive {
 public:
  TestDrive();  // makes its folder under the system's temp folder

  const std::filesystem::path& folder() const { return folder_.folder(); }

  // Throws std::exception saying why the track cannot be built; the editor's files stay
  // as they are.
  void race(game::Game& race, const TrackDocument& document);

 private:
  TempFolder folder_;
};

}  // namespace editor
