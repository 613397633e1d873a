#pragma once
// A lap's line over its track's picture, coloured by where it gains or loses time against
// a reference lap: green where it gains, red where it loses, pale where both are alike;
// with both lap times and a legend, in German.
#include <string>

#include "trackkit/raced_lap.h"
#include "trackkit/sheet.h"
#include "trackkit/track_picture.h"

namespace trackkit {

constexpr double kFullColourMs = 50;  // lost or gained per stretch at the legend's ends
constexpr double kAlikeMs = 4;        // up to this the line stays pale: the clock's steps alone

// The line's colour for milliseconds lost over a stretch (negative: gained).
Rgb time_loss_colour(double ms_lost);

void draw_time_loss(TrackPicture& picture, const RacedLap& lap, const RacedLap& reference);

}  // namespace trackkit
