#pragma once
// A lap's proof: its key script replayed by kurvenjagd-replay on a copy of the game folder
// (the replay saves best times), and what the trace says about it.
#include <filesystem>
#include <string>

namespace par {

struct ProvenLap {
  float best = 0;               // Beste_Zeit at the end, in seconds; 0: no lap counted
  std::string best_in_trace;    // as the trace writes it
  int frames = 0;               // race frames of the best lap
  int split_ms[3] = {0, 0, 0};  // square 1 to 2, 2 to 3, 3 to 1
};

// `raced`: the track's folder under maps/; `line`: where to draw the driven line, empty for none.
ProvenLap prove(const std::filesystem::path& game_dir, const std::string& raced, const std::string& script,
                const std::filesystem::path& line);

}  // namespace par
