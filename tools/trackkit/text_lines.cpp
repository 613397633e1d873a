#include "trackkit/text_lines.h"

#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"

using namespace game;

namespace trackkit {

std::vector<std::u16string> read_lines(const std::string& path) {
  std::vector<std::u16string> lines;
  for (platform::ReadStream in = platform::ReadStream::open(path); !in.at_end();) lines.push_back(in.read_line());
  return lines;
}

std::u16string line_at(const std::vector<std::u16string>& lines, int number) {
  return number >= 1 && number <= int(lines.size()) ? lines[std::size_t(number - 1)] : std::u16string();
}

int barrier_count(const std::vector<std::u16string>& lines, const std::string& path) {
  const int barriers = text_to_int(line_at(lines, game::kBarrierCountLine));
  if (barriers < 0 || barriers > game::kMostBarriers)
    throw platform::FileError(path, "line " + std::to_string(game::kBarrierCountLine) + ": " +
                                        std::to_string(barriers) + " barriers, the file holds 0 ... " +
                                        std::to_string(game::kMostBarriers));
  return barriers;
}

}  // namespace trackkit
