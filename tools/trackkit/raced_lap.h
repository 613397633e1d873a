#pragma once
// The last lap a key script counts on a track, raced by the game itself: the whole game
// runs headless on a copy of the game folder that holds the track (TRACKDIR/../..), so a
// script that sets a best time writes nothing of the player's. The last, because an author
// lap and a training lap are each their script's last lap (the training ghost takes the
// same one).
#include <string>
#include <vector>

namespace trackkit {

struct LapPoint {
  double x = 0, y = 0;  // the car's centre, world pixels
  int ms = 0;           // the clock since the crossing that began the lap
};

struct RacedLap {
  // The race frames from the start/finish crossing that began the lap to the one that
  // counted it, both included.
  std::vector<LapPoint> points;
  float seconds = 0;  // the lap time as the race counted it
};

// Throws platform::FileError naming `script_file` when it
// cannot be read, holds a line the replay runner refuses or counts no lap on the track,
// and naming the game's own files when they are unusable.
RacedLap last_counted_lap(const std::string& track_dir, const std::string& script_file);

}  // namespace trackkit
