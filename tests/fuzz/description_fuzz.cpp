// A track description for kurvenjagd-track build: read, placed on a 400 x 400 picture,
// and written as data.txt, which the game must read back as the description says.
#include "fuzz/fuzz_game.h"
#include "game/race/track_file.h"
#include "game/state/text_rules.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "trackkit/build.h"
#include "trackkit/description.h"

using namespace game;

namespace {

// Each call to platform::read_line returns one line and moves pos past it, so the loop ends at the
// text's end, and empty text gives no lines.
std::vector<std::u16string> lines_of(const std::string& text) {
  std::vector<std::u16string> lines;
  for (std::size_t pos = 0; pos < text.size();) lines.push_back(platform::read_line(text, pos));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InGameFolder in_game_folder;
  fuzz::write("description.txt", data, size);
  trackkit::Description description;
  try {
    description = trackkit::read_description("description.txt");
    // The blank 400 x 400 track picture and the 28 x 28 barrier are made once per fuzzer process.
    // check_places throws FileError for a description whose places do not fit them, which ends the
    // input before any comparison.
    static const pictures::Pixels picture(400, 400), barrier(28, 28);
    trackkit::check_places("description.txt", description, picture, barrier);
  } catch (const platform::FileError&) {
    return 0;
  }
  const track_folder::TrackLayout& layout = description.layout;
  // The layout is placed on the same 400 x 400 picture and turned into data.txt text, then split
  // so each value can be compared with the layout.
  const std::vector<std::u16string> lines = lines_of(game::track_text(track_folder::placed_track(layout, 400, 400)));
  const Point start = to_world(Point{layout.start_x, layout.start_y});
  bool same = text_to_float(lines[2]) == start.x && text_to_float(lines[3]) == start.y &&
              text_to_float(lines[4]) == layout.start_heading && text_to_int(lines[11]) == int(layout.barriers.size());
  for (std::size_t k = 0; k < 3; ++k) {
    const Corner square = to_world(layout.squares[k]);
    same = same && text_to_int(lines[5 + 2 * k]) == square.x && text_to_int(lines[6 + 2 * k]) == square.y;
  }
  for (std::size_t b = 0; b < layout.barriers.size(); ++b) {
    const Corner stack = to_world(layout.barriers[b]);
    same = same && text_to_int(lines[12 + 2 * b]) == stack.x && text_to_int(lines[13 + 2 * b]) == stack.y;
  }
  // Any value the game would read differently from the description traps, so libFuzzer keeps the
  // input as a crash.
  if (!same) __builtin_trap();
  return 0;
}
