#pragma once
// Medal times from a track's author lap (its par, proven by a replayed key script
// author.keys in the track's folder): gold, silver and bronze are the par times 1.06, 1.2
// and 1.5, rounded up to the next tenth of a second. All in whole milliseconds, as the HUD
// shows a lap.
#include <optional>
#include <string>

namespace trackkit {

// The first line of author.keys: this, a space and the par as the HUD shows it.
constexpr const char* kParComment = "# Autorenzeit:";

struct Medals {
  int author_ms, gold_ms, silver_ms, bronze_ms;
};

Medals medals_for(int par_ms);
// A lap time of the race's float seconds as the HUD shows it ("31.234").
std::string hud_time(float seconds);
// A lap time as the HUD shows it ("31.234"), in milliseconds; nothing for other text.
std::optional<int> milliseconds(const std::string& hud_text);
// "31.2" style: seconds with three decimals.
std::string medal_text(int ms);
// The best medal a lap of `best_ms` earns: "Autor", "Gold", "Silber", "Bronze" or "–".
std::string medal_earned(const Medals& medals, int best_ms);
// The par recorded in the author.keys of a track folder; nothing when it has none.
// Throws platform::FileError for an author.keys that is no file or too large to be one.
std::optional<int> recorded_par(const std::string& track_dir);

}  // namespace trackkit
