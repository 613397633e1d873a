#pragma once
// One race frame at a time with the game's own code: the camera, Lenkung_und_Gas, Reifen
// and Kollisionsfelder on a headless game holding the track. Nothing is drawn.
#include <memory>
#include <vector>

#include "game/state/game.h"
#include "par/track_run.h"
#include "platform/sdl/headless_platform.h"

namespace par {

class Driver {
 public:
  explicit Driver(const TrackRun& track);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Car frame(const Car& car, Keys keys);

 private:
  void hold(int key, bool down);
  std::vector<int>& barriers_near(float x, float y);

  platform::HeadlessPlatform platform_{false};
  game::Game game_{platform_};
  // Reifen looks at every barrier each frame; the driver hands it only those a car in the
  // same bucket of the world could touch, which brakes the car exactly as the whole list.
  int bucket_columns_ = 0, bucket_rows_ = 0;
  std::vector<std::vector<int>> buckets_;  // in ReifenKoordinate's layout
  std::vector<int> all_barriers_;
};

}  // namespace par
