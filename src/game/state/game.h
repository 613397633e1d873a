#pragma once
// Everything the game knows, in one record. Routines are free functions over it and
// keep the game's own German names. Lifetimes:
// - startup creates the fonts, pictures, FPS, Map and Area once;
// - the catalogue is read once at startup;
// - each track load overwrites the track block and the car's start;
// - a race end resets the lap block and the car's speed and steering (reset_race);
// - Kamera_x and Kamera_y carry over from race to race, and so do best laps whose save
//   failed (unsaved_best_times), until the game ends.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/state/track_format.h"
#include "platform/platform.h"

namespace game {

// What a race frame changes: the car, the camera and the lap timing. The race step works
// on this alone, so a tool can keep many of them side by side.
struct RaceState {
  // ---- Car and camera (world pixels) ----
  float player_x = 0, player_y = 0;
  float Winkel = 0;           // heading in degrees; 0 drives down the screen, 90 left
  float Geschwindigkeit = 0;  // pixels per frame, negative when reversing
  float Lenkung = 0;          // hundredths of a degree of heading change per frame
  float Kamera_x = 0, Kamera_y = 0;

  // ---- Lap timing ----
  int Naechstes_Kollisionsfeld = 1;  // 1, 2 or 3: Area[Naechstes_Kollisionsfeld - 1] counts next
  int Runde = 0;
  float Aktuelle_Zeit = 0;  // clock at the lap's start; 0: no lap running
  float Letzte_Runde = 0;
  float Beste_Zeit = 0;  // seconds; 0: none
  int Neustart = 0;      // 1 until the first accelerate of a race
};

// What a race frame reads of the track: its size, the squares and the tyre stacks.
struct RaceTrack {
  int mapwidth = 0, mapheight = 0;
  std::array<Corner, 3> Area{};          // the checkpoint squares (world) in lap order, start/finish first
  std::vector<Corner> ReifenKoordinate;  // one per tyre stack (ReifenAnzahl of them, world), in the file's order
  int Reifenbreite = 0, Reifenhoehe = 0;
};

// The race state and the race's track, and everything else the program keeps: the
// pictures, fonts and the menu.
struct Game : RaceState, RaceTrack {
  explicit Game(platform::Platform& platform) : p(platform) {}
  platform::Platform& p;

  // ---- Fonts ----
  platform::FontPtr ZahlenFont;          // HUD lap, running and best time, 30 px
  platform::FontPtr ZahlenFont_klein;    // HUD last lap, 15 px
  platform::FontPtr Font;                // track name, credits line, 12 px
  platform::FontPtr Font_gross;          // menu entries, notices, 20 px
  platform::FontPtr Font_ganzgross;      // menu and help headings, 30 px
  platform::FontPtr Font_ganzganzgross;  // loading screens, 60 px

  // ---- Pictures of the race ----
  platform::ImagePtr Auto;  // the car, nose down, handle at its centre
  std::array<std::array<platform::ImagePtr, game::kGridSize>, game::kGridSize> Map;  // [column][row]
  platform::ImagePtr ReifenGrafik;

  // ---- Catalogue and menu ----
  int MapAnzahl = 0;
  int MapFreigeschaltet = 0;
  std::vector<int> MapGesperrt;
  std::vector<std::u16string> MapOrdnerName;
  std::vector<std::u16string> MapName;
  std::vector<platform::ImagePtr> MapVorschau;
  int AktuelleMapauswahl = 1;
  platform::ImagePtr bg;
  platform::ImagePtr PfeilR, PfeilL;

  // ---- Files and cipher ----
  std::map<std::u16string, float> unsaved_best_times;  // by folder: best laps whose save failed in this run

  // ---- Watching a race from outside (the replay runner's trace) ----
  std::function<void(const Game&)> race_frame_done;  // after the lap timing, before the flip
};

}  // namespace game
