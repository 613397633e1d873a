/*
 * Runs the training program: the game's startup under its own title, then the game's menu loop
 * with a drawing hook and a race hook. The times of every menu place are read once when the loop
 * begins, and after each training race only the chosen place is read again, so menu frames read no
 * files.
 */
#include "training/training_menu.h"

#include <vector>

#include "game/shell/menu.h"
#include "game/shell/startup.h"
#include "training/track_times.h"
#include "training/training_race.h"

namespace training {

namespace {

std::vector<TrackTimes> all_track_times(const game::Game& g) {
  // Indexed by menu place, 1 to MapAnzahl; slot 0 stays unused.
  std::vector<TrackTimes> times(std::size_t(g.MapAnzahl) + 1);
  for (int place = 1; place <= g.MapAnzahl; ++place) times[std::size_t(place)] = track_times(g, place);
  return times;
}

}  // namespace

void run_training(game::Game& g) {
  game::startup(g, "Kurvenjagd Training");
  training_menu_loop(g);
}

void training_menu_loop(game::Game& g) {
  std::vector<TrackTimes> times = all_track_times(g);
  // Read at each call, since the selection changes while the menu runs.
  const auto chosen = [&g] { return std::size_t(g.AktuelleMapauswahl); };
  game::menu_loop(g, {[&] { draw_track_times(g, times[chosen()]); },
                      [&](const std::u16string& mapname) {
                        train(g, mapname);
                        // Read again after the race, so new training laps and best times show.
                        times[chosen()] = track_times(g, g.AktuelleMapauswahl);
                      }});
}

}  // namespace training
