#pragma once
// A built track folder opened for editing: its tiles joined into a picture beside it
// (the folder's name ending in .png) and its data.txt as the description (.txt), its
// filler and barrier pictures named from the folder. Saving then builds over the folder,
// and updates the track in place in the maps.txt beside it that lists it.
#include <string>

#include "editor/track_document.h"
#include "pictures/pictures.h"

namespace editor {

// What the editor opened: its files and the picture.
struct OpenedTrack {
  TrackFiles files;
  pictures::Pixels picture;  // of a track folder: the tiles joined, masked as the race shows them
};

// Joins the tiles and writes the description; the picture is left to write_joined_picture
// (the largest track's takes a second or more to encode, so the editor writes it while it
// shows the picture). Throws platform::FileError for a folder the game could not race or
// one that is a link out of the folder holding it, for places the editor cannot show, and
// when anything is there already under the picture's or the description's name (open
// those instead, so nothing is overwritten; a link or a pipe there is refused as well). A
// failed open leaves nothing behind.
OpenedTrack open_track_folder(const std::string& track_dir);

// The joined picture beside the folder, refused when anything came under its name since
// the open. Throws platform::FileError; the description is taken back then, so the next
// open of the folder is not refused for it.
void write_joined_picture(const TrackFiles& files, const pictures::Pixels& picture);

// For an open that ends before its picture is written: nothing is left behind.
void take_back_description(const TrackFiles& files);

}  // namespace editor
