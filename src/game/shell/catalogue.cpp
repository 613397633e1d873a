#include "game/shell/catalogue.h"

#include <algorithm>
#include <climits>

#include "game/race/folder_name.h"
#include "game/state/picture_sizes.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/warn.h"

namespace game {

// In 64 bits: a line reading as -2147483648 must not overflow. Clamped back to int, the
// lock rule gives the same answer for every track number.
int unlocked_tracks(int line_two) {
  return int(std::clamp<long long>(static_cast<long long>(line_two) - game::kUnlockOffset, INT_MIN, INT_MAX));
}

namespace {

// The previews have a budget of their own, so a catalogue of many tracks leaves room in
// the platform's picture budget for the track that is raced: 192 MiB hold 500 previews
// of 300 x 300 pixels.
constexpr std::size_t kPreviewBudget = std::size_t(192) << 20;

std::string line_text(int track) { return std::string(kCatalogueFile) + ": line " + std::to_string(1 + 2 * track); }

// Each distinct preview is decoded once, however often its folder is listed.
class Previews {
 public:
  explicit Previews(Game& g) : g_(g) {}

  platform::ImagePtr load(int track, const std::string& folder) {
    for (const auto& [known, image] : loaded_)
      if (known == folder) return image;
    if (full()) return nullptr;
    const std::string path = maps_file(folder + "/" + kPreviewPicture);
    platform::ImagePtr image;
    try {
      image = g_.p.load_image(path, kLargestPreviewSide);
    } catch (const platform::FileError& error) {
      platform::warn(std::string(error.what()) + "; the menu shows a placeholder");
    }
    if (image) {
      bytes_ += std::size_t(image->width) * std::size_t(image->height) * 4;
      if (bytes_ > kPreviewBudget) {
        platform::warn(line_text(track) + ": the previews of the tracks before take all their memory; " + path +
                       " and the ones after it show a placeholder");
        image = nullptr;
      }
    }
    loaded_.emplace_back(folder, image);
    return image;
  }

 private:
  bool full() const { return bytes_ > kPreviewBudget; }

  Game& g_;
  std::vector<std::pair<std::string, platform::ImagePtr>> loaded_;
  std::size_t bytes_ = 0;
};

}  // namespace

void read_catalogue(Game& g) {
  platform::ReadStream Lesen = platform::ReadStream::open(kCatalogueFile);
  g.MapAnzahl = text_to_int(Lesen.read_line());
  g.MapFreigeschaltet = unlocked_tracks(text_to_int(Lesen.read_line()));
  if (g.MapAnzahl < 1)
    throw platform::FileError(kCatalogueFile,
                              "line 1: " + std::to_string(g.MapAnzahl) + " tracks; the catalogue needs at least one");
  if (g.MapAnzahl > kMostTracks) {
    platform::warn(std::string(kCatalogueFile) + ": line 1: " + std::to_string(g.MapAnzahl) +
                   " tracks; the menu lists the first " + std::to_string(kMostTracks));
  }

  // Only as many slots as the file can hold lines for, whatever line 1 claims.
  const int announced = std::min(g.MapAnzahl, kMostTracks);
  g.MapGesperrt.assign(1, 0);
  g.MapOrdnerName.assign(1, u"");
  g.MapName.assign(1, u"");
  g.MapVorschau.assign(1, nullptr);
  Previews previews(g);
  for (int track = 1; track <= announced; ++track) {
    if (Lesen.at_end()) {
      platform::warn(line_text(track) + ": the catalogue announces " + std::to_string(g.MapAnzahl) +
                     " tracks but lists " + std::to_string(track - 1) + "; using those");
      break;
    }
    g.MapGesperrt.push_back(track > g.MapFreigeschaltet ? 1 : 0);
    g.MapOrdnerName.push_back(Lesen.read_line());
    g.MapName.push_back(Lesen.read_line());
    const std::string folder = low_bytes(g.MapOrdnerName.back());
    const std::string problem = folder_name_problem(folder);
    if (!problem.empty()) {
      platform::warn(line_text(track) + ": " + problem + "; the menu shows a placeholder");
      g.MapVorschau.push_back(nullptr);
      continue;
    }
    g.MapVorschau.push_back(previews.load(track, folder));
  }
  g.MapAnzahl = int(g.MapOrdnerName.size()) - 1;
  if (g.MapAnzahl < 1) throw platform::FileError(kCatalogueFile, "line 3: no track listed");
}

}  // namespace game
