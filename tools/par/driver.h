#pragma once
// One race frame at a time with the game's own code: the camera, Lenkung_und_Gas, the
// barriers' braking and Kollisionsfelder on a headless game holding the track. Nothing
// is drawn.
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
  std::vector<game::Corner>& barriers_near(float x, float y);

  platform::HeadlessPlatform platform_{false};
  game::Game game_{platform_};
  // The braking looks at every barrier each frame; the driver hands it only those a car in
  // the same bucket of the world could touch, which brakes the car exactly as the whole list.
  int bucket_columns_ = 0, bucket_rows_ = 0;
  std::vector<std::vector<game::Corner>> buckets_;  // each in ReifenKoordinate's order
  std::vector<game::Corner> all_barriers_;
};

}  // namespace par
