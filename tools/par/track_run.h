#pragma once
// A track as the race sees it, with the car after the first frame of a race, and where
// the track stands in its menu: every lap the solver writes begins with the key script
// that picks it there.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/race/controls.h"
#include "game/state/game.h"

namespace par {

// Held keys for one race frame; the search never reverses.
using Keys = game::Controls;

// What a race frame changes: the car, the camera and the laps counted (Runde).
using Car = game::RaceState;

struct TrackRun {
  std::filesystem::path game_dir;  // holds data/ and maps/
  std::string folder;              // the track's folder under maps/
  int menu_position = 1;           // 1: the first track of the menu
  Car after_first_frame;           // the first race frame holds Up, which starts the clock
  game::RaceTrack track;
};

// The script's start: picks the track in the menu, starts it and passes the loaded
// screen; the first race frame follows.
std::string menu_script(int menu_position);

// The clock the search's frames read. It counts laps in frames, so no time it reads
// steers anything; the written key script's replay gives the real times.
constexpr int kSearchClock = 1000;

// Reads the track in TRACKDIR as a race loads it (data.txt and the tyre stack's size) and
// takes the first race frame from the start, as a fresh game does. Throws
// platform::FileError for unusable files and std::runtime_error for a track the
// catalogue of its game folder (TRACKDIR/../..) does not list.
TrackRun start_track(const std::filesystem::path& track_dir);

}  // namespace par
