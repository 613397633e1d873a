#pragma once
// A track as the race sees it, taken from a real start of the game: the menu, the track's
// loading and the first race frame run headless from the key script that also begins
// every lap the solver writes.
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

// Runs the game in the track's game folder (TRACKDIR/../..) up to the end of the first
// race frame. Throws platform::FileError for unusable files and std::runtime_error for a
// track the catalogue does not list.
TrackRun start_track(const std::filesystem::path& track_dir);

}  // namespace par
