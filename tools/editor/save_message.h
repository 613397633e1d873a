#pragma once
// What the status line says after Ctrl+S: in German, in whole sentences, what was saved,
// built and listed, and where the track now stands in the menu.
#include <cstddef>
#include <optional>
#include <string>

#include "editor/track_document.h"
#include "platform/platform.h"
#include "trackkit/build_and_add.h"

namespace editor {

// The room the window gives a message: two lines of the game's 12 pixel text font across
// the window but its margins. What does not fit is cut off.
constexpr int kMessageWidth = platform::Platform::kWidth - 16;
constexpr std::size_t kMessageLines = 2;

// UTF-8. `built`: what the kit reported; nothing when only the description was written.
std::string save_message(const TrackFiles& files, const std::optional<trackkit::BuildReport>& built);

}  // namespace editor
