#pragma once
// A track as the race sees it, taken from a real start of the game: the menu, the track's
// loading and the first race frame run headless from the key script that also begins
// every lap the solver writes.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/game.h"

namespace par {

// Held keys for one race frame.
struct Keys {
  bool up = false, down = false, left = false, right = false;
  bool operator==(const Keys&) const = default;
};

// What a race frame changes, as the race code keeps it.
struct Car {
  float x = 0, y = 0, heading = 0, speed = 0, steering = 0, camera_x = 0, camera_y = 0;
  int next_square = 1;  // Naechstes_Kollisionsfeld
  int crossings = 0;    // Runde
};

// The car as a game holds it after a frame.
Car car_of(const game::Game& g);

struct TrackRun {
  std::filesystem::path game_dir;         // holds data/ and maps/
  std::string folder;                     // the track's folder under maps/
  int menu_position = 1;                  // 1: the first track of the menu
  Car after_first_frame;                  // the first race frame holds Up, which starts the clock
  std::array<game::Corner, 3> squares{};  // Area
  std::vector<game::Corner> barriers;     // ReifenKoordinate
  int barrier_width = 0, barrier_height = 0;
  int picture_width = 0, picture_height = 0;  // mapwidth, mapheight
};

// The script's start: picks the track in the menu, starts it and passes the loaded
// screen; the first race frame follows.
std::string menu_script(int menu_position);

// Runs the game in the track's game folder (TRACKDIR/../..) up to the end of the first
// race frame. Throws platform::FileError for unusable files and std::runtime_error for a
// track the catalogue does not list.
TrackRun start_track(const std::filesystem::path& track_dir);

}  // namespace par
