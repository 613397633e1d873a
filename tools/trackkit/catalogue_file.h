#pragma once
// maps.txt, read line by line as the game reads it, and the two changes the kit makes to
// it: a track added, open, at the end of the list, and the number of open tracks.
#include <string>
#include <vector>

namespace trackkit {

struct ListedTrack {
  std::string folder;  // bytes as stored
  std::string name;    // ISO 8859-1 bytes as stored
  bool locked = false;
  int folder_line = 0;  // line number of the folder name; the display name follows it
};

struct CatalogueFile {
  std::string path;
  int line_count = 0;               // lines in the file
  int announced = 0;                // line 1
  int unlocked = 0;                 // line 2 minus game::kUnlockOffset
  std::vector<ListedTrack> tracks;  // as far as the file lists them, at most `announced`
};

std::string catalogue_path(const std::string& maps_dir);

// Throws platform::FileError when maps.txt cannot be read.
CatalogueFile read_catalogue_file(const std::string& maps_dir);

// maps.txt with a track added: the folder and display name (ISO 8859-1 bytes) inserted
// after the last listed track, line 1 raised by one and line 2 raised, where it has to
// be, so the new track shows no lock (places in the menu stay, since key scripts and
// author laps pick a track by its place). Every other line keeps its bytes; the new
// lines end with CR LF. Throws platform::FileError when the file
// cannot be read, lists fewer tracks than it announces, already lists the folder or as
// many tracks as the menu shows (game::kMostTracks), and when a name holds a line break.
std::string catalogue_with_track(const std::string& maps_dir, const std::string& folder, const std::string& name);

// maps.txt with line 2 saying that the first `open` tracks are open, every other line
// kept. Throws platform::FileError when the file cannot be read or lists fewer tracks.
std::string catalogue_with_unlocked(const std::string& maps_dir, int open);

}  // namespace trackkit
