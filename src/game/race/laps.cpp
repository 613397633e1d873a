#include "game/race/laps.h"

#include "game/race/contact.h"
#include "game/state/track_format.h"

namespace game {

namespace {

// Square k, counted from 1 as Naechstes_Kollisionsfeld counts them.
Box square(const Game& g, int k) { return box_at(g, g.Area[std::size_t(k - 1)], kSquareSize, kSquareSize); }

// Lap time in seconds from a start clock value, read from the clock now.
float seconds_since(Game& g, float start) { return float((double(g.p.millisecs()) - double(start)) / 1000.0); }

void count_crossing(Game& g) {
  g.Runde = g.Runde + 1;
  g.Naechstes_Kollisionsfeld = 2;
  if (g.Runde > 1) g.Letzte_Runde = seconds_since(g, g.Aktuelle_Zeit);
  if (g.Neustart == 0) g.Aktuelle_Zeit = seconds_since(g, g.Aktuelle_Zeit);  // now the finished lap's time
  if (g.Aktuelle_Zeit < g.Beste_Zeit && g.Neustart == 0 && g.Runde > 1) g.Beste_Zeit = g.Aktuelle_Zeit;
  if (g.Runde == 2 && g.Neustart == 0 && g.Beste_Zeit == 0) g.Beste_Zeit = g.Aktuelle_Zeit;
  if (g.Neustart == 0) g.Aktuelle_Zeit = float(g.p.millisecs());  // the next lap starts now
}

}  // namespace

void Kollisionsfelder(Game& g) {
  if (overlap(car_box(g), square(g, 1)) && g.Naechstes_Kollisionsfeld == 1) count_crossing(g);
  if (overlap(car_box(g), square(g, 2)) && g.Naechstes_Kollisionsfeld == 2) g.Naechstes_Kollisionsfeld = 3;
  if (overlap(car_box(g), square(g, 3)) && g.Naechstes_Kollisionsfeld == 3) g.Naechstes_Kollisionsfeld = 1;
}

}  // namespace game
