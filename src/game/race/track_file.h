#pragma once
// A track folder's data.txt, read and written in one place: the race's loader, the kit,
// the editor and par all go through here, so every tool reads a track as the race does.
// Lines are read by position with the game's number rules (text_to_int, text_to_float),
// odd lines included: whatever a line holds, every reader makes the same number of it.
#include <string>
#include <vector>

#include "game/state/game.h"
#include "game/state/track.h"

namespace game {

// data.txt in the track's folder (UTF-8, as every path the game keeps), as messages name it.
std::string data_file_path(const std::string& track_folder);

// The lines as the game reads them (CR bytes dropped, a line ends at LF or a zero byte),
// numbered from 1; a line past the end reads as empty.
struct TrackLines {
  std::string path;
  std::vector<std::u16string> lines;

  std::u16string at(int number) const;
  int whole(int number) const;
  float decimal(int number) const;
};

// Throws platform::FileError when data.txt cannot be read.
TrackLines read_track_lines(const std::string& track_folder);

// The barrier count; throws platform::FileError naming the file and the line when it is
// outside what a data.txt can hold.
int barrier_count(const TrackLines& lines);

// Every value of the lines, whatever the picture size they give; throws as barrier_count.
// For tools that must keep a best time even where the race would refuse the track.
Track track_from_lines(const TrackLines& lines);

// The track as the race loads it: the picture size must fit the tile grid. Throws
// platform::FileError naming data.txt, the line and the problem.
Track read_track(const std::string& track_folder);

// The text of data.txt for `track`, every line ending in CR LF.
std::string track_text(const Track& track);

// The track into the race: its size, squares and tyre stacks, the car's start and the
// deciphered best time.
void take_track(const Track& track, RaceState& race, RaceTrack& race_track);

}  // namespace game
