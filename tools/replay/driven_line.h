#pragma once
// The driven line of a race over its track's picture: coloured by speed, with the time of
// every completed lap listed and the best lap's line drawn thicker, so a player sees where
// time goes and a track maker where the barriers bite.
#include <string>
#include <vector>

#include "trackkit/track_picture.h"

namespace replay {

constexpr float kLegendTopSpeed = 8;  // pixels per frame at the red end of the colours

// One race frame as the trace records it (world pixels).
struct RaceFrame {
  float x = 0, y = 0;
  float speed = 0;     // pixels per frame, negative when reversing
  int lap = 0;         // crossings of the start/finish square so far
  float last_lap = 0;  // seconds
};

struct Race {
  std::string folder;  // the track's folder under maps/, as bytes
  std::vector<RaceFrame> frames;
};

// "Runde N: 12.345" for every lap the race completed, in the HUD's digits; the best
// one ends in " (beste)".
std::vector<std::string> lap_lines(const Race& race);

// Draws the race's line, the lap list and the speed legend over `picture`.
void draw_driven_line(trackkit::TrackPicture& picture, const Race& race);

}  // namespace replay
