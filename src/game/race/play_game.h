#pragma once
#include <functional>
#include <string>

#include "game/race/controls.h"
#include "game/state/game.h"

namespace game {

// The race entry: loads the track in maps/<mapname>, runs the race until the player
// leaves, writes the best time back and resets the race.
void PlayGame(Game& g, const std::u16string& mapname);

// One race frame up to its flip: the keys, the car's move, the drawing (tiles, barriers,
// car, HUD), then the lap timing.
void race_frame_work(Game& g);

// What a program beside the game draws into a race frame.
class RaceFrameDrawing {
 public:
  virtual void under_car(Game& g) = 0;  // over the track and the tyre stacks, after the car's move
  virtual void over_hud(Game& g) = 0;   // after the lap timing
 protected:
  ~RaceFrameDrawing() = default;
};

// race_frame_work on keys and a clock of the caller's, with its drawing added; the HUD
// reads the same clock.
void race_frame_work(Game& g, const Controls& keys, int now, RaceFrameDrawing& added);

// A race's two ends as PlayGame has them. start_race loads the track (the loading notice,
// the files, then `loaded` when given, then the loaded screen and its key); when that fails
// it shows why, resets the race and returns false. end_race writes the best time back, or
// keeps it for the run and shows why it could not, then resets the race.
bool start_race(Game& g, const std::u16string& mapname, const std::function<void()>& loaded);
void end_race(Game& g, const std::u16string& mapname);

}  // namespace game
