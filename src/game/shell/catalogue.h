#pragma once
#include "game/state/game.h"

namespace game {

// Reads "maps/maps.txt" into the catalogue and loads each track's preview. A missing
// catalogue or one without tracks throws platform::FileError; a catalogue that lists
// fewer tracks than it announces keeps the tracks it has, and a preview that cannot be
// loaded stays empty (the menu shows a placeholder); both are reported on standard error.
// So does a track whose folder name would lead outside maps/: nothing of it is opened.
// The menu lists at most kMostTracks tracks; previews share a budget of their own, past
// which they show a placeholder, so the track raced still has room for its tiles.
constexpr int kMostTracks = 500;
void read_catalogue(Game& g);

// MapFreigeschaltet from the number on line 2: that number minus kUnlockOffset.
int unlocked_tracks(int line_two);

}  // namespace game
