/*
 * Generates each bundled track's folder, keeping any data.txt already there. It then writes the
 * track catalogue, but only when none exists yet, so an existing catalogue stays untouched.
 */
#include "trackgen/bundle.h"

#include "game/state/track_format.h"
#include "platform/files.h"
#include "trackgen/generate.h"

using namespace game;

namespace trackgen {
namespace {

constexpr int kOpenTracks = 2;

}  // namespace

const std::array<BundledTrack, 3> kBundledTracks{{
    {"waldring", "Waldring", {16, 2400, 1800, Style::twisty}},
    {"hafenkurs", "Hafenkurs", {14, 3600, 2800, Style::flowing}},
    {"alpenschleife", "Alpenschleife", {8, 5000, 5000, Style::hairpins}},
}};

void write_bundle(const std::string& maps_dir, std::span<const BundledTrack> tracks) {
  for (const BundledTrack& track : tracks) generate_track(maps_dir + "/" + track.folder, track.params, true);
  const std::string catalogue = maps_dir + "/" + game::kCatalogueName;
  if (platform::file_exists(catalogue)) return;
  // The catalogue holds the track count, then kOpenTracks plus kUnlockOffset, then a folder and
  // name line per track, every line ending in CR LF.
  std::string text =
      std::to_string(tracks.size()) + "\r\n" + std::to_string(kOpenTracks + game::kUnlockOffset) + "\r\n";
  for (const BundledTrack& track : tracks) text += std::string(track.folder) + "\r\n" + track.name + "\r\n";
  platform::replace_file(catalogue, text);
}

}  // namespace trackgen
