#pragma once
// What the fuzz targets share: a scratch game folder that lives as long as the fuzzer
// (fonts, tiny pictures, one track "f" whose tiles are 8 x 8 pixels so a load is quick),
// and a headless game on it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/state/game.h"
#include "platform/sdl/headless_platform.h"

namespace fuzz {

// Makes the folder on first use and enters it for one input (the game opens files by
// relative paths); leaving returns to where libFuzzer reads its corpus.
class InGameFolder {
 public:
  InGameFolder();
  ~InGameFolder();
  InGameFolder(const InGameFolder&) = delete;
  InGameFolder& operator=(const InGameFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// Writes `bytes` to a file of the game folder, `relative` to it.
void write(const std::string& relative, std::string_view bytes);
inline void write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  write(relative, std::string_view(reinterpret_cast<const char*>(data), size));
}

// A fresh game without fonts, with the car loaded, on the one headless platform of the
// fuzzer (which draws nothing): a platform per input would cost more than the input.
struct HeadlessGame {
  platform::HeadlessPlatform& p;
  game::Game g{p};
  HeadlessGame();
};

}  // namespace fuzz
