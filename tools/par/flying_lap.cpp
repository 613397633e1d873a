#include "par/flying_lap.h"

#include "par/refine.h"

namespace par {

namespace {

// A timed lap slower than the lap before it is no flying lap worth the name: a first lap
// that creeps past a tyre stack can leave the whole beam badly placed for the second. The
// laps are then searched one after the other, each alone, the first to its quickest
// crossing and the flying lap from there, and the faster timed lap kept.
SearchedLaps with_laps_alone(const TrackRun& track, const Guide& guide, const Car& start, const SearchedLaps& found,
                             const SearchSettings& settings, const std::function<void(int lap, int frame)>& progress) {
  const std::size_t timed = found.keys.size() - found.counted_from;
  if (found.counted_from == 0 || timed <= found.counted_from) return found;
  SearchSettings wider = settings;
  wider.beam *= 2;
  SearchedLaps joined = search_laps(track, guide, start, 1, wider, progress);
  if (joined.keys.empty()) return found;
  const Car crossed = drive(track, start, joined.keys).back();
  const SearchedLaps alone = search_laps(track, guide, crossed, 1, wider, progress);
  if (alone.keys.empty() || alone.keys.size() >= timed) return found;
  joined.counted_from = joined.keys.size();
  joined.keys.insert(joined.keys.end(), alone.keys.begin(), alone.keys.end());
  return joined;
}

}  // namespace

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
  SearchedLaps found = search_laps(track, guide, start, 2, settings, progress);
  if (found.counted_from == 0) {
    // Every car of a narrow beam can run into the same hairpin too fast: once more with
    // twice the beam, the first lap's whole.
    SearchSettings wider = settings;
    wider.beam *= 2;
    wider.early_share = 1;
    found = search_laps(track, guide, start, 2, wider, progress);
  }
  found = with_laps_alone(track, guide, start, found, settings, progress);
  const SearchedLaps searched = refine_lap(track, guide, start, found, settings, progress);
  // From a start outside square 1 the first crossing only reaches it: no lap.
  if (searched.counted_from == 0 && start.Runde == 0) return lap;
  lap.keys = searched.keys;
  lap.counted_from = searched.counted_from;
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
