/*
 * Drives a headless game round a track on its own and records the keys it uses as a key script.
 * record_laps starts the game under a script that only opens a race and holds Up. After each race
 * frame, a callback steers from the car's position, heading and speed. It presses or releases keys
 * directly on the platform and appends the matching script lines. It ends the game by throwing
 * Stop once enough laps are done.
 */
#include "support/autopilot.h"

#include <cmath>

#include "game/shell/startup.h"
#include "platform/key_script.h"
#include "platform/keys.h"
#include "platform/sdl/headless_platform.h"

using namespace game;

namespace test_support {

namespace {

using platform::key::kDown;
using platform::key::kLeft;
using platform::key::kRight;
using platform::key::kUp;

struct Stop {};

struct Keys {
  bool up = true, left = false, right = false, down = false;
};

// Heading towards the next square's centre; brake when the turn is sharp and near.
Keys decide(const Game& g) {
  // Naechstes_Kollisionsfeld counts from 1, and Area stores x,y pairs. Adding 75 to each corner
  // coordinate aims at the square's centre.
  const int square = g.Naechstes_Kollisionsfeld - 1;
  const double dx = g.Area[std::size_t(2 * square)] + 75 - double(g.player_x);
  const double dy = g.Area[std::size_t(2 * square + 1)] + 75 - double(g.player_y);
  // The angle is converted to degrees: a target straight below (dx 0, dy > 0) gives 0, and one to
  // the right (dx > 0, dy 0) gives -90.
  const double wanted = std::atan2(-dx, dy) * 180.0 / 3.14159265358979323846;
  // The turn is wrapped into (-180, 180]. For example, wanted 10 and Winkel 350 give fmod(380,
  // 360) = 20, a right turn of 20.
  double turn = std::fmod(wanted - double(g.Winkel) + 720.0, 360.0);
  if (turn > 180) turn -= 360;
  const double distance = std::hypot(dx, dy);
  Keys keys;
  // Steering has a 2-degree dead band, so small errors do not make the car twitch.
  keys.right = turn > 2;
  keys.left = turn < -2;
  const bool sharp = std::fabs(turn) > 30 && distance < 600;
  // Throttle stays on unless the turn is sharp and near; even then it stays on below speed 2.5.
  // Braking starts only above 3.5.
  keys.up = !sharp || g.Geschwindigkeit < 2.5f;
  keys.down = sharp && g.Geschwindigkeit > 3.5f;
  return keys;
}

// Keys are written only when they change, and by number, so the script replays exactly the presses
// made on p.
void step(std::string& script, platform::HeadlessPlatform& p, int key, bool was, bool now) {
  if (was == now) return;
  script += std::string(now ? "down " : "up ") + std::to_string(key) + "\n";
  if (now)
    p.press_key(key);
  else
    p.release_key(key);
}

}  // namespace

RecordedLaps record_laps(int crossings) {
  RecordedLaps laps;
  laps.script = "tap S\nwait 1\ntap Enter\nwait 0\ndown Up\n";
  platform::HeadlessPlatform p(false);
  // The huge wait keeps the script from running out, because the callback presses keys on p
  // directly.
  p.set_script(platform::parse_key_script(laps.script + "wait 100000000\n"));
  Game g(p);
  Keys held;
  int last_round = 0;
  g.race_frame_done = [&](const Game& game) {
    if (game.Runde != last_round) {
      last_round = game.Runde;
      // The lap end is recorded as the flip after this frame.
      laps.lap_end_flips.push_back(p.flips() + 1);
    }
    laps.script += "wait 1\n";
    // A few frames more, so the last lap shows on the HUD.
    if (int(laps.lap_end_flips.size()) >= crossings && p.flips() + 1 >= laps.lap_end_flips.back() + 5) {
      laps.best_time = game.Beste_Zeit;
      laps.script += "tap Escape\nwait 3\n";
      // The Stop exception leaves run_game from inside the frame callback and is caught below.
      throw Stop{};
    }
    const Keys next = decide(game);
    step(laps.script, p, kUp, held.up, next.up);
    step(laps.script, p, kLeft, held.left, next.left);
    step(laps.script, p, kRight, held.right, next.right);
    step(laps.script, p, kDown, held.down, next.down);
    held = next;
  };
  try {
    run_game(g);
  } catch (const Stop&) {
  }
  return laps;
}

}  // namespace test_support
