#include "par/flying_lap.h"

namespace par {

FlyingLap search_flying_lap(const TrackRun& track, const Guide& guide, const SearchSettings& settings,
                            const std::function<void(int lap, int frame)>& progress) {
  const Car start = track.after_first_frame;
  FlyingLap lap;
  if (guide.route.lap >= kNoRoute) {
    const std::array<int, 2> cut = cut_leg(guide.grid, guide.touch);
    lap.no_way = {cut[0], cut[1]};
    return lap;
  }
  const long long cell = guide.grid.cell_of(start.player_x, start.player_y);
  const auto first_square = std::size_t(start.Naechstes_Kollisionsfeld - 1);
  if (cell < 0 || guide.route.to_go[first_square][std::size_t(cell)] >= kNoRoute) {
    lap.no_way = {0, start.Naechstes_Kollisionsfeld};
    return lap;
  }
  lap.keys = search_lap(track, guide, start, start.Runde + 1, settings, [&](int frame) { progress(1, frame); });
  if (lap.keys.empty()) return lap;
  const Car flying = drive(track, start, lap.keys).back();
  const std::vector<Keys> second =
      search_lap(track, guide, flying, flying.Runde + 1, settings, [&](int frame) { progress(2, frame); });
  if (second.empty()) {
    // From a start outside square 1 the first search only reaches it: no lap.
    if (start.Runde == 0) lap.keys.clear();
    return lap;
  }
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
