#include "game/race/play_game.h"

#include <new>

#include "game/race/barriers.h"
#include "game/race/camera.h"
#include "game/race/folder_name.h"
#include "game/race/hud.h"
#include "game/race/laps.h"
#include "game/race/loading_screens.h"
#include "game/race/race_step.h"
#include "game/race/save_back.h"
#include "game/race/save_failure.h"
#include "game/race/track_loader.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "platform/keys.h"
#include "platform/warn.h"

namespace game {

namespace {

using platform::key::kEscape;

// Loading: the notice over the menu frame, the track's files, what the caller prepares with
// them, then the track-loaded screen until a key is pressed.
void load_track(Game& g, const std::u16string& mapname, const std::function<void()>& loaded) {
  draw_loading_notice(g);
  g.p.flip();
  check_folder_name(g, mapname);
  read_track_data(g, mapname);
  // A best lap that could not be saved earlier in this run still counts.
  if (const auto kept = g.unsaved_best_times.find(mapname); kept != g.unsaved_best_times.end())
    if (g.Beste_Zeit == 0 || kept->second < g.Beste_Zeit) g.Beste_Zeit = kept->second;
  fill_tile_grid(g, mapname);
  load_barrier_picture(g, mapname);
  if (loaded) loaded();
  g.p.flush_keys();
  draw_track_loaded_screen(g);
  g.p.flip();
  g.p.wait_key();
}

}  // namespace

namespace {

// The HUD reads the window's clock as it draws, unless a caller brings its own.
void frame(Game& g, const Controls& keys, int now, RaceFrameDrawing* added) {
  g.p.cls();
  move_car(g, g, keys, now);
  // The drawing reads the camera and the car after the move; the HUD still shows the lap
  // timing of before this frame's squares, so Kollisionsfelder comes after it.
  DrawMap(g);
  draw_barriers(g);
  if (added) added->under_car(g);
  DrawPlayer(g);
  Anzeige(g, added ? now : g.p.millisecs());
  Kollisionsfelder(g, g, now);
  if (g.race_frame_done) g.race_frame_done(g);
  if (added) added->over_hud(g);
}

}  // namespace

void race_frame_work(Game& g) {
  const Controls keys = read_controls(g.p);
  const int now = g.p.millisecs();
  frame(g, keys, now, nullptr);
}

void race_frame_work(Game& g, const Controls& keys, int now, RaceFrameDrawing& added) { frame(g, keys, now, &added); }

namespace {

// What a race end resets; the camera carries over. Every race starts waiting for the
// start/finish square, which the car starts in, so its first lap is timed.
void reset_race(Game& g) {
  g.Naechstes_Kollisionsfeld = 1;
  g.Runde = 0;
  g.Aktuelle_Zeit = 0;
  g.Beste_Zeit = 0;
  g.Neustart = 1;
  g.Geschwindigkeit = 0;
  g.Lenkung = 0;
  g.Letzte_Runde = 0;
}

void report(Game& g, const std::u16string& heading, const std::string& what, const std::u16string& shown) {
  platform::warn(what);
  show_error_screen(g, heading, shown);
}

}  // namespace

bool start_race(Game& g, const std::u16string& mapname, const std::function<void()>& loaded) {
  try {
    load_track(g, mapname, loaded);
  } catch (const platform::FileError& error) {
    report(g, u"Fehler beim Laden der Strecke", error.what(), latin1(error.what()));
    reset_race(g);
    return false;  // a track that did not load is never written
  } catch (const std::bad_alloc&) {
    const std::string what = maps_file(low_bytes(mapname)) + ": not enough memory to load the track";
    report(g, u"Fehler beim Laden der Strecke", what, latin1(what));
    reset_race(g);
    return false;
  }
  g.Neustart = 1;
  return true;
}

void PlayGame(Game& g, const std::u16string& mapname) {
  if (!start_race(g, mapname, nullptr)) return;
  while (g.p.key_hit(kEscape) == 0 && !g.p.close_requested()) {
    race_frame_work(g);
    g.p.flip();
    g.p.wait_tick();
  }
  end_race(g, mapname);
}

void end_race(Game& g, const std::u16string& mapname) {
  try {
    save_best_time(g, mapname);
    g.unsaved_best_times.erase(mapname);
  } catch (const platform::FileError& error) {
    if (g.Beste_Zeit != 0) g.unsaved_best_times[mapname] = g.Beste_Zeit;
    report(g, u"Bestzeit nicht gespeichert", error.what(), save_failure_text(error, g.Beste_Zeit != 0));
  }
  reset_race(g);
}

}  // namespace game
