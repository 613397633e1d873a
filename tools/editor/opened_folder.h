#pragma once
// A built track folder opened for editing: its tiles joined into a picture beside it
// (the folder's name ending in .png) and its data.txt as the description (.txt), its
// filler and barrier pictures named from the folder. Saving then builds over the folder,
// and updates the track in place in the maps.txt beside it that lists it.
#include <string>

#include "editor/track_document.h"
#include "pictures/pictures.h"

namespace editor {

// Throws platform::FileError for a folder the game could not race or one that is a link
// out of the folder holding it, for places the editor cannot show, and when anything is
// there already under the picture's or the description's name (open those instead, so
// nothing is overwritten; a link or a pipe there is refused as well). A failed open
// leaves neither file behind. `joined`, when given, takes the joined picture, so it need
// not be read back from its file.
TrackFiles open_track_folder(const std::string& track_dir, pictures::Pixels* joined = nullptr);

}  // namespace editor
