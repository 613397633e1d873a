#include "par/search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <thread>

#include "game/race/physics.h"
#include "par/driver.h"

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
// such cars go on only where no car in the clear is left, as after a start beside a fence
// or a lap that ends heading into one.
constexpr float kBehindTheClear = 1e6f;

// A search whose best estimate has not fallen for ten seconds of race is stuck, as a car
// held against a tyre stack it faces (the search never reverses), and gives up.
constexpr int kStuckFrames = 600;

// Frames still to go, estimated: the route left at top speed, and the time lost reaching
// top speed from this one (accelerating by 0.07 a frame).
float time_to_go(const Guide& guide, const Car& car) {
  const long long cell = guide.grid.cell_of(car.player_x, car.player_y);
  const float route =
      cell < 0 ? kNoRoute : guide.route.to_go[std::size_t(car.Naechstes_Kollisionsfeld - 1)][std::size_t(cell)];
  if (route >= kNoRoute) return 1e9f;
  const float missing = kTopSpeed - std::max(0.0f, car.Geschwindigkeit);
  const float estimate = route / kTopSpeed + missing * missing / (2 * kThrottleStep * kTopSpeed);
  return guide.grid.free[std::size_t(cell)] ? estimate : estimate + kBehindTheClear;
}

// Cars in the same small cell of place, heading and speed drive alike: one stays.
std::uint64_t likeness(const Car& car) {
  const auto x = std::uint64_t(std::int64_t(std::floor(car.player_x / 3.0f)) & 0xFFFF);
  const auto y = std::uint64_t(std::int64_t(std::floor(car.player_y / 3.0f)) & 0xFFFF);
  const auto heading = std::uint64_t(std::int64_t(std::floor(car.Winkel / 4.0f)) & 0xFF);
  const auto speed = std::uint64_t(std::int64_t(std::floor(car.Geschwindigkeit * 4.0f)) & 0x3F);
  return (x << 48) | (y << 32) | (heading << 24) | (speed << 18) | std::uint64_t(car.Naechstes_Kollisionsfeld);
}

struct Node {
  int parent;  // in the previous layer
  int choice;  // kChoices index held for the decision's frames
  Car car;
};

struct Candidate {
  Node node;
  float score;
  int finished_after;  // frames into the decision when the lap ended; 0: still running
  std::uint64_t key;
};

}  // namespace

std::vector<Keys> search_lap(const TrackRun& track, const Guide& guide, const Car& start, int crossings,
                             const SearchSettings& settings, const std::function<void(int frame)>& progress) {
  const int threads = std::max(1, settings.threads);
  const Driver driver(track);

  std::vector<std::vector<Node>> layers{{Node{-1, 0, start}}};
  const int step = settings.frames_per_decision;
  float lowest = 1e9f;
  int lowest_at = 0;
  for (int frame = 0; frame < settings.most_frames; frame += step) {
    const std::vector<Node>& beam = layers.back();
    std::vector<Candidate> candidates(beam.size() * kChoices.size());
    const auto expand = [&](std::size_t first, std::size_t last) {
      for (std::size_t i = first; i < last; ++i) {
        const int parent = int(i / kChoices.size()), choice = int(i % kChoices.size());
        Car car = beam[std::size_t(parent)].car;
        int finished_after = 0;
        for (int f = 1; f <= step && finished_after == 0; ++f) {
          car = driver.frame(car, kChoices[std::size_t(choice)]);
          if (car.Runde >= crossings) finished_after = f;
        }
        candidates[i] = {{parent, choice, car}, time_to_go(guide, car), finished_after, likeness(car)};
      }
    };
    std::vector<std::thread> workers;
    const std::size_t share = (candidates.size() + std::size_t(threads) - 1) / std::size_t(threads);
    for (int t = 1; t < threads; ++t)
      workers.emplace_back(expand, std::min(candidates.size(), share * std::size_t(t)),
                           std::min(candidates.size(), share * std::size_t(t + 1)));
    expand(0, std::min(candidates.size(), share));
    for (std::thread& worker : workers) worker.join();
    if (progress) progress(frame + step);

    // The earliest finish ends the search; among equals the first candidate.
    const Candidate* best_finish = nullptr;
    for (const Candidate& c : candidates)
      if (c.finished_after > 0 && (!best_finish || c.finished_after < best_finish->finished_after)) best_finish = &c;
    if (best_finish) {
      std::vector<Keys> keys(std::size_t(best_finish->finished_after), kChoices[std::size_t(best_finish->node.choice)]);
      int parent = best_finish->node.parent;
      for (std::size_t layer = layers.size() - 1; layer > 0; --layer) {
        const Node& node = layers[layer][std::size_t(parent)];
        keys.insert(keys.begin(), std::size_t(step), kChoices[std::size_t(node.choice)]);
        parent = node.parent;
      }
      return keys;
    }

    std::vector<std::uint32_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = std::uint32_t(i);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      const Candidate &ca = candidates[a], &cb = candidates[b];
      if (ca.key != cb.key) return ca.key < cb.key;
      if (ca.score != cb.score) return ca.score < cb.score;
      return a < b;
    });
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < order.size(); ++i)
      if ((i == 0 || candidates[order[i]].key != candidates[order[i - 1]].key) && candidates[order[i]].score < 1e9f)
        kept.push_back(order[i]);
    const auto by_score = [&](std::uint32_t a, std::uint32_t b) {
      if (candidates[a].score != candidates[b].score) return candidates[a].score < candidates[b].score;
      return a < b;
    };
    if (std::any_of(kept.begin(), kept.end(), [&](std::uint32_t i) { return candidates[i].score < kBehindTheClear; }))
      std::erase_if(kept, [&](std::uint32_t i) { return candidates[i].score >= kBehindTheClear; });
    if (kept.size() > std::size_t(settings.beam)) {
      std::nth_element(kept.begin(), kept.begin() + settings.beam, kept.end(), by_score);
      kept.resize(std::size_t(settings.beam));
    }
    std::sort(kept.begin(), kept.end(), by_score);
    if (kept.empty()) return {};
    if (candidates[kept.front()].score < lowest) {
      lowest = candidates[kept.front()].score;
      lowest_at = frame;
    } else if (frame - lowest_at >= kStuckFrames) {
      return {};
    }
    std::vector<Node> next;
    next.reserve(kept.size());
    for (std::uint32_t i : kept) next.push_back(candidates[i].node);
    layers.push_back(std::move(next));
  }
  return {};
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
