/*
 * Runs a replay script against a test game folder with the draw list of every flip from 1 to
 * `flips` written to its own file, then reads those files back into one list of lines per flip.
 * last_shown and shows then search the result: the latest non-empty frame, and whether any line of
 * a frame contains a given text.
 */
#include "support/replayed.h"

#include <sstream>

#include "replay/replay.h"

namespace test_support {

std::vector<std::vector<std::string>> replay_draws(const GameDir& dir, const std::string& script, long flips) {
  replay::Options options;
  options.game_dir = dir.root();
  options.script = script;
  for (long flip = 1; flip <= flips; ++flip)
    options.draws.emplace_back(flip, dir.root() / ("draws-" + std::to_string(flip) + ".txt"));
  try {
    replay::run(options);
  } catch (const replay::OutputError&) {
    // The game ended before flip `flips`: the lists of the flips it made are written.
  }
  // Slot 0 stays empty so that draws[flip] lines up with the flip number; the result holds flips +
  // 1 lists.
  std::vector<std::vector<std::string>> draws(std::size_t(flips) + 1);
  for (long flip = 1; flip <= flips; ++flip) {
    std::istringstream in(dir.read("draws-" + std::to_string(flip) + ".txt"));
    for (std::string line; std::getline(in, line);) draws[std::size_t(flip)].push_back(line);
  }
  return draws;
}

const std::vector<std::string>& last_shown(const std::vector<std::vector<std::string>>& draws) {
  for (auto frame = draws.rbegin(); frame != draws.rend(); ++frame)
    if (!frame->empty()) return *frame;
  // When every frame is empty this is slot 0, itself empty.
  return draws.front();
}

bool shows(const std::vector<std::string>& frame, const std::string& part) {
  for (const std::string& line : frame)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace test_support
