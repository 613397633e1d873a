#include "game/race/laps.h"

#include "game/race/contact.h"
#include "game/state/track_format.h"

namespace game {

namespace {

// Square k, counted from 1 as Naechstes_Kollisionsfeld counts them.
Box square(const RaceState& r, const RaceTrack& track, int k) {
  return box_at(r, track.Area[std::size_t(k - 1)], kSquareSize, kSquareSize);
}

// Lap time in seconds from a start clock value to the clock `now`.
float seconds_since(int now, float start) { return float((double(now) - double(start)) / 1000.0); }

void count_crossing(RaceState& r, int now) {
  r.Runde = r.Runde + 1;
  r.Naechstes_Kollisionsfeld = 2;
  if (r.Runde > 1) r.Letzte_Runde = seconds_since(now, r.Aktuelle_Zeit);
  if (r.Neustart == 0) r.Aktuelle_Zeit = seconds_since(now, r.Aktuelle_Zeit);  // now the finished lap's time
  if (r.Aktuelle_Zeit < r.Beste_Zeit && r.Neustart == 0 && r.Runde > 1) r.Beste_Zeit = r.Aktuelle_Zeit;
  if (r.Runde == 2 && r.Neustart == 0 && r.Beste_Zeit == 0) r.Beste_Zeit = r.Aktuelle_Zeit;
  if (r.Neustart == 0) r.Aktuelle_Zeit = float(now);  // the next lap starts now
}

}  // namespace

void Kollisionsfelder(RaceState& r, const RaceTrack& track, int now) {
  if (overlap(car_box(r), square(r, track, 1)) && r.Naechstes_Kollisionsfeld == 1) count_crossing(r, now);
  if (overlap(car_box(r), square(r, track, 2)) && r.Naechstes_Kollisionsfeld == 2) r.Naechstes_Kollisionsfeld = 3;
  if (overlap(car_box(r), square(r, track, 3)) && r.Naechstes_Kollisionsfeld == 3) r.Naechstes_Kollisionsfeld = 1;
}

}  // namespace game
