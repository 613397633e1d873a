#pragma once
// What the training menu shows of a track: its best lap, the author's time, the medal the
// best lap earns and the five best training laps with their days, as lines of text made
// when the menu opens, so its frames read no files.
#include <string>
#include <vector>

#include "game/state/game.h"

namespace training {

struct TrackTimes {
  std::u16string best, author, medal;
  std::vector<std::u16string> training;  // "1. 11.020   13.12.2026", fastest first
};

// The lines for the track at menu place `place`; what cannot be read is left out, with a
// message on standard error.
TrackTimes track_times(const game::Game& g, int place);

// In the menu's empty middle, below the background's title.
void draw_track_times(game::Game& g, const TrackTimes& times);

}  // namespace training
