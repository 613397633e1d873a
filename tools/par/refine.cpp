/*
 * Repeats search_laps from a decision-aligned frame shortly before the timed lap, guided by a
 * LapReference built from the current best lap's cars. Any faster result is spliced onto the
 * unchanged keys before that frame. Passes stop after settings.polishes, or at the first one that
 * does not shorten the timed lap.
 */
#include "par/refine.h"

#include "par/lap_reference.h"

namespace par {

namespace {

constexpr std::size_t kLeadIn = 60;  // frames before the timed lap a polish starts from

}  // namespace

SearchedLaps refine_lap(const TrackRun& track, const Guide& guide, const Car& start, const SearchedLaps& laps,
                        const SearchSettings& settings, const std::function<void(int lap, int frame)>& progress) {
  // counted_from 0 means no timed lap, so there is nothing to polish.
  if (laps.counted_from == 0) return laps;
  SearchedLaps best = laps;
  SearchSettings polish = settings;
  polish.beam = settings.polish_beam;
  for (int pass = 0; pass < settings.polishes; ++pass) {
    std::vector<Car> cars{start};
    for (const Car& car : drive(track, start, best.keys)) cars.push_back(car);
    // On the decisions' beat, so the found lap's own keys are among those tried.
    const auto beat = std::size_t(settings.frames_per_decision);
    // With counted_from 200 and 8 frames a decision: (200 - 60) / 8 * 8 = 136.
    const std::size_t from = best.counted_from > kLeadIn ? (best.counted_from - kLeadIn) / beat * beat : 0;
    const LapReference reference(cars, from);
    const SearchedLaps found =
        search_laps(track, guide, cars[from], cars.back().Runde - cars[from].Runde, polish, progress, &reference);
    // Compares timed frames, the keys after counted_from, so only a strictly shorter lap is taken.
    if (found.counted_from == 0 || found.keys.size() - found.counted_from >= best.keys.size() - best.counted_from)
      break;
    // cars[from] is the car after `from` keys, so the found keys follow exactly these.
    best.keys.resize(from);
    best.keys.insert(best.keys.end(), found.keys.begin(), found.keys.end());
    best.counted_from = from + found.counted_from;
  }
  return best;
}

}  // namespace par
