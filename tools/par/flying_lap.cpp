#include "par/flying_lap.h"

namespace par {

FlyingLap search_flying_lap(const TrackRun& track, const Guide& guide, const SearchSettings& settings,
                            const std::function<void(int lap, int frame)>& progress) {
  const Car start = track.after_first_frame;
  FlyingLap lap;
  lap.keys = search_lap(track, guide, start, start.Runde + 1, settings, [&](int frame) { progress(1, frame); });
  if (lap.keys.empty()) return lap;
  const Car flying = drive(track, start, lap.keys).back();
  const std::vector<Keys> second =
      search_lap(track, guide, flying, flying.Runde + 1, settings, [&](int frame) { progress(2, frame); });
  if (second.empty()) return lap;
  lap.counted_from = lap.keys.size();
  lap.keys.insert(lap.keys.end(), second.begin(), second.end());
  return lap;
}

std::vector<Car> counted_lap(const TrackRun& track, const FlyingLap& lap) {
  std::vector<Car> cars = drive(track, track.after_first_frame, lap.keys);
  cars.erase(cars.begin(), cars.begin() + std::ptrdiff_t(lap.counted_from));
  return cars;
}

std::vector<OffRoad> likely_short_cuts(const std::filesystem::path& track_dir, const TrackRun& track,
                                       const std::vector<Car>& counted) {
  return off_road(track_dir, track, counted, 90);
}

}  // namespace par
