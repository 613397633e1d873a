#pragma once
// PNG and JPEG files to and from plain RGBA pixels. Used by the game (through
// Platform::load_image) and by the tools that make pictures and tracks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pictures {

struct Pixels {
  int width = 0;
  int height = 0;
  bool has_alpha = false;          // the file carried its own alpha channel
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first

  Pixels() = default;
  Pixels(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}
  std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
  const std::uint8_t* at(int x, int y) const {
    return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  }
};

// Decodes a PNG or JPEG file, chosen by its first bytes (not its name). Pixels of a
// picture without alpha come back opaque. Throws FileError naming the file and the reason,
// also for a picture wider or higher than `largest_side` (found before decoding it).
constexpr int kAnySide = 1 << 26;
Pixels decode_picture(const std::string& path, int largest_side = kAnySide);

// The most bytes a PNG or JPEG file of at most `largest_side` x `largest_side` pixels is
// read with: 8 bytes a pixel (16-bit RGBA stored uncompressed) and a MiB for the rest.
std::uintmax_t largest_picture_file(int largest_side);

class BlockPool;

// Gives a picture's block back to the pool it came from, or frees it when it came from none.
struct ReleaseBlock {
  std::shared_ptr<BlockPool> pool;
  std::size_t bytes = 0;
  void operator()(std::uint8_t* block) const;
};

// A picture ready for a texture: decoded and masked, in one block of its own, so it can
// be handed from a decoding thread to the texture without a copy.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::unique_ptr<std::uint8_t[], ReleaseBlock> rgba;  // width * height * 4 bytes, top row first
};

// decode_picture and apply_mask_rule in one, without copying the pixels, into a block
// from `pool` when one is given. Thread-safe.
DecodedPicture decode_masked_picture(const std::string& path, int largest_side,
                                     std::shared_ptr<BlockPool> pool = nullptr);

// A picture to decode and the longest side it may have (see decode_picture).
struct PictureRequest {
  std::string path;
  int largest_side;
};

// The game's mask rule: a picture without an alpha channel gets pure black (0, 0, 0)
// transparent and everything else opaque; a picture with alpha is left as it is.
void apply_mask_rule(Pixels& pixels);

// Writers for the tools. The same pixels give the same bytes, encoded in memory and
// written as platform::replace_file writes: whole, and never through a link or into a
// pipe. Throw FileError.
void write_png(const std::string& path, const Pixels& pixels);  // RGBA when has_alpha, else RGB
// As write_png, several times faster and about a third larger: for a picture written
// while someone waits for a window.
void write_png_quickly(const std::string& path, const Pixels& pixels);
void write_jpeg(const std::string& path, const Pixels& pixels, int quality);

}  // namespace pictures
