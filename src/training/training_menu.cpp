#include "training/training_menu.h"

#include <vector>

#include "game/shell/menu.h"
#include "game/shell/startup.h"
#include "platform/keys.h"
#include "training/track_times.h"
#include "training/training_race.h"

namespace training {

namespace {

std::vector<TrackTimes> all_track_times(const game::Game& g) {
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
  using namespace platform::key;
  platform::Platform& p = g.p;
  std::vector<TrackTimes> times = all_track_times(g);
  while (!p.key_down(kEscape) && !p.close_requested()) {
    game::draw_menu_frame(g);
    draw_track_times(g, times[std::size_t(g.AktuelleMapauswahl)]);
    if (p.key_hit(kS) > 0 || p.key_hit(kEnter) > 0 || p.key_hit(kSpace) > 0) {
      train(g);
      p.flush_keys();
      times[std::size_t(g.AktuelleMapauswahl)] = track_times(g, g.AktuelleMapauswahl);
    }
    if (p.key_hit(kRight) > 0) g.AktuelleMapauswahl = g.AktuelleMapauswahl < g.MapAnzahl ? g.AktuelleMapauswahl + 1 : 1;
    if (p.key_hit(kLeft) > 0) g.AktuelleMapauswahl = g.AktuelleMapauswahl > 1 ? g.AktuelleMapauswahl - 1 : g.MapAnzahl;
    p.flip();
    p.wait_tick();
  }
}

}  // namespace training
