/*
 * Derives medal thresholds from a par in whole milliseconds. It converts lap times between HUD
 * text and milliseconds, picks the medal a best lap earns, and reads the par from the first line
 * of a track's author.keys. Thresholds are rounded up to a tenth of a second, so each medal is
 * never stricter than its ratio.
 */
#include "trackkit/medals.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/files.h"
#include "platform/utf8_path.h"

namespace trackkit {

namespace {

// Up to the next tenth of a second of par_ms * numerator / denominator.
int tenth_up(int par_ms, long long numerator, long long denominator) {
  // This is a ceiling division to tenths in long long, so par × 106 cannot overflow int. For par
  // 31234 and gold: (3310804 + 9999) / 10000 = 332 tenths, which gives 33200 ms.
  const long long tenths = (par_ms * numerator + denominator * 100 - 1) / (denominator * 100);
  return int(tenths * 100);
}

}  // namespace

Medals medals_for(int par_ms) {
  // The author time is the par itself; gold, silver and bronze are the par × 1.06, 12/10 and
  // 15/10.
  return {par_ms, tenth_up(par_ms, 106, 100), tenth_up(par_ms, 12, 10), tenth_up(par_ms, 15, 10)};
}

std::string hud_time(float seconds) { return game::low_bytes(game::GetFloat(seconds, 3)); }

std::optional<int> milliseconds(const std::string& hud_text) {
  const std::size_t point = hud_text.find('.');
  // Exactly three digits must follow a point that has one to six digits before it. "31.234" has
  // the point at 2 and is 6 long. The largest value, 999999.999, is 999999999 ms and fits int.
  if (point == std::string::npos || point == 0 || point > 6 || hud_text.size() != point + 4) return std::nullopt;
  int ms = 0;
  for (std::size_t i = 0; i < hud_text.size(); ++i) {
    if (i == point) continue;
    // The digits on both sides of the point are joined, so "31.234" becomes 31234 ms.
    if (hud_text[i] < '0' || hud_text[i] > '9') return std::nullopt;
    ms = ms * 10 + (hud_text[i] - '0');
  }
  return ms;
}

std::string medal_text(int ms) {
  char text[24];
  // 33200 gives "33.200".
  std::snprintf(text, sizeof text, "%d.%03d", ms / 1000, ms % 1000);
  return text;
}

std::string medal_earned(const Medals& medals, int best_ms) {
  // Checked from the best medal down with <=, so a lap exactly on a threshold earns that medal.
  if (best_ms <= medals.author_ms) return "Autor";
  if (best_ms <= medals.gold_ms) return "Gold";
  if (best_ms <= medals.silver_ms) return "Silber";
  if (best_ms <= medals.bronze_ms) return "Bronze";
  return "–";
}

std::optional<int> recorded_par(const std::string& track_dir) {
  const std::string path = track_dir + "/" + game::kAuthorLapFile;
  std::error_code ignored;
  // The error_code form returns false when the check itself fails, so that case also gives no par.
  if (!std::filesystem::exists(platform::utf8_path(path), ignored)) return std::nullopt;
  // Read whole like every file a shared track brings: a pipe or a link to a device here
  // must be refused, not waited for or read without end.
  const std::string bytes = platform::read_file(path, platform::kLargestTextFile);
  // Only the first line counts, and a trailing "\r" is dropped, so CRLF files read the same. A
  // file without "\n" is taken whole.
  std::string line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string prefix = std::string(kParComment) + " ";
  // The comment and its space must open the line exactly. Anything after it that is not HUD time
  // text gives nothing.
  if (line.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return milliseconds(line.substr(prefix.size()));
}

}  // namespace trackkit
