#include "par/search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <thread>

#include "game/race/physics.h"
#include "par/driver.h"
#include "par/lap_reference.h"

namespace par {

namespace {

using game::physics::kThrottleStep, game::physics::kTopSpeed;

const std::array<Keys, 9> kChoices = [] {
  std::array<Keys, 9> choices{};
  for (std::size_t i = 0; i < 9; ++i) {
    const std::size_t pedal = i / 3, wheel = i % 3;
    choices[i] = {pedal == 0, pedal == 2, wheel == 0, wheel == 2};
  }
  return choices;
}();

// Added to the estimate of a car in a closed cell, where its box might touch a tyre stack:
// such cars go on only where no car of their phase in the clear is left, as after a start
// beside a fence or a lap that ends heading into one.
constexpr float kBehindTheClear = 1e6f;
constexpr float kHopeless = 1e9f;

// A search whose best estimate has not fallen for ten seconds of race is stuck, as a car
// held against a tyre stack it faces (the search never reverses), and gives up.
constexpr int kStuckFrames = 600;

// Cars of the lap before the timed one still crossing this long after the first did are
// late for a flying entry.
constexpr int kEntryFrames = 60;

// Frames a straggler may be estimated behind the best of its lap and still go on: in a
// phase behind the lap's leading one, a car in the clear further back does not catch up.
// The leading phase keeps its slow cars, which may be the ones that make the next hairpin,
// and cars in closed cells are left to their phase's own rule.
constexpr float kFarBehind = 30;

// Frames a degree off the route's direction costs: turning back takes at least half a
// frame a degree (2 degrees a frame at most), most of which the car still moves on.
constexpr float kFramesPerDegree = 0.03f;

// The route's direction at a cell: downhill along the route left, from the cells two to
// either side. False where a neighbour has no route.
bool route_direction(const Guide& guide, const std::vector<float>& to_go, long long cell, float& dx, float& dy) {
  const int columns = guide.grid.columns, rows = guide.grid.rows;
  const int column = int(cell % columns), row = int(cell / columns);
  if (column < 2 || row < 2 || column >= columns - 2 || row >= rows - 2) return false;
  const float east = to_go[std::size_t(cell + 2)], west = to_go[std::size_t(cell - 2)];
  const float south = to_go[std::size_t(cell + 2LL * columns)], north = to_go[std::size_t(cell - 2LL * columns)];
  if (std::max({east, west, south, north}) >= kNoRoute) return false;
  dx = west - east;
  dy = north - south;
  return dx != 0 || dy != 0;
}

// The angle in degrees (0 to 180) of a direction `cross` and `dot` away from another, by
// arithmetic alone, so every compiler and library gives the same: within two hundredths
// of a degree of the true one.
float degrees_between(float cross, float dot) {
  const float along = std::abs(dot), across = std::abs(cross);
  const float larger = std::max(along, across);
  if (larger == 0) return 0;
  const float t = std::min(along, across) / larger, t2 = t * t;
  float angle = ((-0.0464964749f * t2 + 0.15931422f) * t2 - 0.327622764f) * t2 * t + t;
  if (across > along) angle = 1.57079637f - angle;
  if (dot < 0) angle = 3.14159274f - angle;
  return angle * 57.2957795f;
}

// Frames still to go to the next crossing of square 1, estimated: the route left at top
// speed, the time lost reaching top speed from this one (accelerating by 0.07 a frame),
// and the turn back onto the route's direction.
float time_to_go(const Guide& guide, const LapReference* reference, const Car& car) {
  const long long cell = guide.grid.cell_of(car.player_x, car.player_y);
  if (cell < 0) return kHopeless;
  if (reference) {
    const float estimate = reference->time_to_go(car);
    if (estimate < 0) return kHopeless;
    return guide.grid.free[std::size_t(cell)] ? estimate : estimate + kBehindTheClear;
  }
  const std::vector<float>& to_go = guide.route.to_go[std::size_t(car.Naechstes_Kollisionsfeld - 1)];
  const float route = to_go[std::size_t(cell)];
  if (route >= kNoRoute) return kHopeless;
  const float missing = kTopSpeed - std::max(0.0f, car.Geschwindigkeit);
  float estimate = route / kTopSpeed + missing * missing / (2 * kThrottleStep * kTopSpeed);
  float dx = 0, dy = 0;
  if (route_direction(guide, to_go, cell, dx, dy)) {
    // Winkel 0 drives down the screen, 90 to the left; the sine and cosine as the race
    // takes them.
    const double radians = double(car.Winkel) * 0.017453292519943295;
    const auto ahead_x = float(-std::sin(radians)), ahead_y = float(std::cos(radians));
    estimate += kFramesPerDegree * degrees_between(ahead_x * dy - ahead_y * dx, ahead_x * dx + ahead_y * dy);
  }
  return guide.grid.free[std::size_t(cell)] ? estimate : estimate + kBehindTheClear;
}

// std::floor without the call, for the car's values, which stay far inside 64 bits.
std::int64_t floored(float value) {
  const auto whole = std::int64_t(value);
  return whole - (float(whole) > value ? 1 : 0);
}

// Cars in the same small cell of place, heading and speed, in the same lap phase, drive
// alike: one stays.
std::uint64_t likeness(const Car& car, int phase) {
  const auto x = std::uint64_t(floored(car.player_x / 3.0f) & 0xFFFF);
  const auto y = std::uint64_t(floored(car.player_y / 3.0f) & 0xFFFF);
  const auto heading = std::uint64_t(floored(car.Winkel / 4.0f) & 0xFF);
  const auto speed = std::uint64_t(floored(car.Geschwindigkeit * 4.0f) & 0x3F);
  return (x << 48) | (y << 32) | (heading << 24) | (speed << 18) | std::uint64_t(phase);
}

struct Node {
  Car car;
  int crossed_at;  // frame of the crossing that began the timed lap; -1: not yet there
};

// How a kept car was reached: the car it came from in the decision before, and the keys.
struct Link {
  std::int32_t parent;
  std::uint8_t choice;
};

struct Candidate {
  Node node;
  Link link;
  float score;
  float rank;  // the score, but the reference's own car before all others
  int phase;
  int finished_after;  // frames into the decision when the last lap ended; 0: still running
  std::uint64_t key;
};

class Search {
 public:
  Search(const TrackRun& track, const Guide& guide, const LapReference* reference, const Car& start, int laps,
         const SearchSettings& settings)
      : driver_(track),
        guide_(guide),
        reference_(reference),
        settings_(settings),
        start_(start),
        last_lap_(start.Runde + laps - 1),
        crossings_(start.Runde + laps) {}

  SearchedLaps run(const std::function<void(int lap, int frame)>& progress);

 private:
  int phase_of(const Car& car) const {
    const int next = car.Naechstes_Kollisionsfeld == 1 ? 2 : car.Naechstes_Kollisionsfeld - 2;
    return (car.Runde - start_.Runde) * 3 + next;
  }
  void expand(const std::vector<Node>& beam, int frame, std::vector<Candidate>& candidates) const;
  bool goes_on(const Candidate& c, int frame) const;
  std::vector<std::uint32_t> keep(const std::vector<Candidate>& candidates, int frame) const;
  std::vector<Keys> keys_to(std::size_t layer, std::int32_t index, int last_frames, int last_choice) const;

  const Driver driver_;
  const Guide& guide_;
  const LapReference* reference_;
  const SearchSettings& settings_;
  const Car start_;
  const int last_lap_, crossings_;  // Runde during the timed lap, and at its end
  std::vector<std::vector<Link>> history_;
  int best_lap_ = 1 << 30;     // frames of the fastest timed lap found
  int first_timed_ = 1 << 30;  // frame of the first crossing into the timed lap
};

void Search::expand(const std::vector<Node>& beam, int frame, std::vector<Candidate>& candidates) const {
  const int step = settings_.frames_per_decision;
  const auto work = [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      const auto parent = std::int32_t(i / kChoices.size());
      const auto choice = std::uint8_t(i % kChoices.size());
      Node node = beam[std::size_t(parent)];
      int finished_after = 0;
      for (int f = 1; f <= step && finished_after == 0; ++f) {
        const int laps_before = node.car.Runde;
        node.car = driver_.frame(node.car, kChoices[choice]);
        if (node.car.Runde == laps_before) continue;
        if (node.car.Runde == last_lap_) node.crossed_at = frame + f;
        if (node.car.Runde >= crossings_) finished_after = f;
      }
      float score = kHopeless;
      if (finished_after > 0) {
        score = float(frame + finished_after - node.crossed_at);
      } else {
        score = time_to_go(guide_, reference_, node.car);
        if (node.crossed_at >= 0) score += float(frame + step - node.crossed_at);
      }
      const int phase = phase_of(node.car);
      const bool own = reference_ && finished_after == 0 && reference_->drove(node.car, frame + step);
      candidates[i] = {node,           {parent, choice},         score, own ? -1.0f : score, phase,
                       finished_after, likeness(node.car, phase)};
    }
  };
  const std::size_t threads = std::size_t(std::max(1, settings_.threads));
  std::vector<std::thread> workers;
  const std::size_t share = (candidates.size() + threads - 1) / threads;
  for (std::size_t t = 1; t < threads; ++t)
    workers.emplace_back(work, std::min(candidates.size(), share * t), std::min(candidates.size(), share * (t + 1)));
  work(0, std::min(candidates.size(), share));
  for (std::thread& worker : workers) worker.join();
}

bool Search::goes_on(const Candidate& c, int frame) const {
  if (c.finished_after > 0 || c.score >= kHopeless) return false;
  // A timed lap that has taken as long as the best found ends.
  if (c.node.crossed_at >= 0 && frame - c.node.crossed_at >= best_lap_) return false;
  // The lap before the timed one is late once it crosses too long after the first car.
  return c.node.crossed_at >= 0 || frame <= first_timed_ + kEntryFrames;
}

std::vector<std::uint32_t> Search::keep(const std::vector<Candidate>& candidates, int frame) const {
  // One car per likeness: the least rank, among equals the first. Each thread takes the
  // likenesses of its share of a hash and goes through the cars in order, so neither the
  // threads nor the table's order change the pick.
  std::vector<unsigned char> stays(candidates.size(), 0);
  const std::size_t threads = std::size_t(std::max(1, settings_.threads));
  const auto hash = [](std::uint64_t key) { return key * 0x9E3779B97F4A7C15ULL; };
  const auto pick = [&](std::size_t share) {
    struct Entry {
      std::uint64_t key;
      float rank;
      std::uint32_t index;
    };
    constexpr std::uint32_t kEmpty = ~std::uint32_t(0);
    std::size_t size = 1;
    while (size < 2 * candidates.size() / threads + 2) size *= 2;
    std::vector<Entry> table(size, Entry{0, 0, kEmpty});
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const Candidate& c = candidates[i];
      if ((hash(c.key) >> 60) % threads != share || !goes_on(c, frame)) continue;
      std::size_t slot = std::size_t(hash(c.key) >> 20) & (size - 1);
      while (table[slot].index != kEmpty && table[slot].key != c.key) slot = (slot + 1) & (size - 1);
      if (table[slot].index == kEmpty || c.rank < table[slot].rank) table[slot] = {c.key, c.rank, std::uint32_t(i)};
    }
    for (const Entry& entry : table)
      if (entry.index != kEmpty) stays[entry.index] = 1;
  };
  std::vector<std::thread> workers;
  for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(pick, t);
  pick(0);
  for (std::thread& worker : workers) worker.join();

  // Each phase keeps its own beam, the phases in lap order.
  std::vector<std::vector<std::uint32_t>> phases;
  std::vector<float> best_of_lap;
  std::vector<int> leading_phase;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (stays[i]) {
      const auto lap = std::size_t(candidates[i].phase / 3);
      if (lap >= best_of_lap.size()) {
        best_of_lap.resize(lap + 1, kHopeless);
        leading_phase.resize(lap + 1, 0);
      }
      best_of_lap[lap] = std::min(best_of_lap[lap], candidates[i].score);
      leading_phase[lap] = std::max(leading_phase[lap], candidates[i].phase);
    }
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!stays[i]) continue;
    const Candidate& c = candidates[i];
    const auto lap = std::size_t(c.phase / 3);
    if (c.phase < leading_phase[lap] && c.rank < kBehindTheClear && c.rank > best_of_lap[lap] + kFarBehind) continue;
    const auto phase = std::size_t(candidates[i].phase);
    if (phase >= phases.size()) phases.resize(phase + 1);
    phases[phase].push_back(std::uint32_t(i));
  }
  const auto by_rank = [&](std::uint32_t a, std::uint32_t b) {
    if (candidates[a].rank != candidates[b].rank) return candidates[a].rank < candidates[b].rank;
    return a < b;
  };
  std::vector<std::uint32_t> kept;
  for (std::size_t phase = 0; phase < phases.size(); ++phase) {
    std::vector<std::uint32_t>& cars = phases[phase];
    if (std::any_of(cars.begin(), cars.end(), [&](std::uint32_t i) { return candidates[i].rank < kBehindTheClear; }))
      std::erase_if(cars, [&](std::uint32_t i) { return candidates[i].rank >= kBehindTheClear; });
    const bool early = int(phase) < (last_lap_ - start_.Runde) * 3 - 1;
    const std::size_t beam = std::size_t(early ? settings_.beam / std::max(1, settings_.early_share) : settings_.beam);
    if (cars.size() > beam) {
      std::nth_element(cars.begin(), cars.begin() + std::ptrdiff_t(beam), cars.end(), by_rank);
      cars.resize(beam);
    }
    std::sort(cars.begin(), cars.end(), by_rank);
    kept.insert(kept.end(), cars.begin(), cars.end());
  }
  return kept;
}

std::vector<Keys> Search::keys_to(std::size_t layer, std::int32_t index, int last_frames, int last_choice) const {
  std::vector<Keys> keys(std::size_t(last_frames), kChoices[std::size_t(last_choice)]);
  for (; layer > 0; --layer) {
    const Link& link = history_[layer][std::size_t(index)];
    keys.insert(keys.begin(), std::size_t(settings_.frames_per_decision), kChoices[link.choice]);
    index = link.parent;
  }
  return keys;
}

SearchedLaps Search::run(const std::function<void(int lap, int frame)>& progress) {
  const int step = settings_.frames_per_decision;
  std::vector<Node> beam{{start_, start_.Runde == last_lap_ ? 0 : -1}};
  history_.assign(1, {Link{-1, 0}});
  SearchedLaps found, first_crossing;
  float lowest = kHopeless;
  int lowest_at = 0;
  std::vector<Candidate> candidates;
  for (int frame = 0; frame < settings_.most_frames && !beam.empty(); frame += step) {
    candidates.resize(beam.size() * kChoices.size());
    expand(beam, frame, candidates);

    // The fastest timed lap ending in this decision; among equals the first candidate.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const Candidate& c = candidates[i];
      if (c.finished_after > 0 && int(c.score) < best_lap_) {
        best_lap_ = int(c.score);
        found.keys = keys_to(history_.size() - 1, c.link.parent, c.finished_after, c.link.choice);
        found.counted_from = std::size_t(c.node.crossed_at);
      }
      if (c.node.crossed_at >= 0) first_timed_ = std::min(first_timed_, c.node.crossed_at);
    }
    if (first_crossing.keys.empty())
      for (const Candidate& c : candidates)
        if (c.node.crossed_at > 0) {
          const int after = c.node.crossed_at - frame;
          first_crossing.keys = keys_to(history_.size() - 1, c.link.parent, after, c.link.choice);
          break;
        }

    const std::vector<std::uint32_t> kept = keep(candidates, frame + step);
    if (progress) progress(first_timed_ <= frame + step ? 2 : 1, frame + step);
    if (kept.empty()) break;

    // Progress towards the end of the last lap: stuck when it has not grown for a while.
    float nearest = kHopeless;
    for (std::uint32_t i : kept) {
      const Candidate& c = candidates[i];
      const float laps_left = float(crossings_ - 1 - c.node.car.Runde);
      nearest = std::min(nearest, laps_left * float(guide_.route.lap) / kTopSpeed + c.score -
                                      (c.node.crossed_at >= 0 ? float(frame + step - c.node.crossed_at) : 0.0f));
    }
    if (nearest < lowest) {
      lowest = nearest;
      lowest_at = frame;
    } else if (frame - lowest_at >= kStuckFrames) {
      break;
    }

    std::vector<Node> next;
    std::vector<Link> links;
    next.reserve(kept.size());
    links.reserve(kept.size());
    for (std::uint32_t i : kept) {
      next.push_back(candidates[i].node);
      links.push_back(candidates[i].link);
    }
    beam = std::move(next);
    history_.push_back(std::move(links));
  }
  if (!found.keys.empty()) return found;
  return first_crossing;
}

}  // namespace

SearchedLaps search_laps(const TrackRun& track, const Guide& guide, const Car& start, int laps,
                         const SearchSettings& settings, const std::function<void(int lap, int frame)>& progress,
                         const LapReference* reference) {
  return Search(track, guide, reference, start, laps, settings).run(progress);
}

std::vector<Car> drive(const TrackRun& track, const Car& start, const std::vector<Keys>& keys) {
  const Driver driver(track);
  std::vector<Car> cars;
  Car car = start;
  for (const Keys& held : keys) {
    car = driver.frame(car, held);
    cars.push_back(car);
  }
  return cars;
}

}  // namespace par
