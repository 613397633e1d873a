/*
 * Checks picture decoding, the rule that turns black into holes, and the PNG and JPEG writers, all
 * through real files in a temporary folder. Some files come from the library's own writers. Others
 * are built byte by byte with put32, crc32, chunk and zlib_stored, which cover bit depths,
 * palettes, transparency and interlacing the writers never produce. Decoded pictures are compared
 * as RGBA bytes. Failures are expected as FileError, which carries the path and a problem text
 * whose start is checked.
 */
#include "pictures/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"
#include "support/temp_folder.h"

namespace pictures {

using platform::FileError;
namespace {

namespace fs = std::filesystem;

class PicturesTest : public testing::Test, protected test_support::TempFolder {};

using test_support::read_bytes;
using test_support::write_bytes;

// A picture of flat colour blocks, `block` pixels square, laid out left to right.
Pixels blocks(int block, const std::vector<std::vector<std::uint8_t>>& colours, bool has_alpha) {
  Pixels pixels(block * int(colours.size()), block);
  pixels.has_alpha = has_alpha;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // x / block picks each column's colour, and a colour given with only three channels gets
      // alpha 255.
      const auto& colour = colours[std::size_t(x / block)];
      for (std::size_t c = 0; c < 4; ++c) pixels.at(x, y)[c] = c < colour.size() ? colour[c] : 255;
    }
  }
  return pixels;
}

// Copies the four RGBA bytes of one pixel so whole pixels can be compared with EXPECT_EQ.
std::vector<std::uint8_t> pixel(const Pixels& pixels, int x, int y) { return {pixels.at(x, y), pixels.at(x, y) + 4}; }

// Returns the FileError's problem text after checking that the error names this path; a picture
// that decodes returns a sentence no case expects, so the comparison fails.
std::string problem_of(const std::string& path) {
  try {
    decode_picture(path);
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), path);
    return error.problem();
  }
  return "decoded without error";
}

// ---- hand-made PNG files, for the kinds our own writer never produces ----

void put32(std::string& out, std::uint32_t value) {
  // Most significant byte first, the order PNG uses for lengths, sizes and CRCs.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xff));
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // Bitwise reflected CRC-32 as PNG uses it: 0u - (crc & 1) is all ones only when the low bit is
    // set, so the polynomial is XORed in only then.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG chunk is the data length, then type and data, then a CRC over type and data but not over
// the length.
std::string chunk(std::string_view type, std::string_view data) {
  std::string body = std::string(type) + std::string(data);
  std::string out;
  put32(out, std::uint32_t(data.size()));
  out += body;
  put32(out, crc32(body));
  return out;
}

// A zlib stream holding the data in one stored (uncompressed) block.
std::string zlib_stored(std::string_view data) {
  // 0x78 0x01 is the zlib header; the third byte marks the single deflate block as final and
  // stored.
  std::string out = "\x78\x01\x01";
  const auto length = std::uint16_t(data.size());
  // A stored block gives its 16-bit length and then the ones' complement of that length, each low
  // byte first, so data must stay under 65536 bytes.
  for (std::uint16_t value : {length, std::uint16_t(~length)}) {
    out.push_back(char(value & 0xff));
    out.push_back(char(value >> 8));
  }
  out += data;
  // Adler-32 of the uncompressed data: two sums modulo 65521, the second in the high half, written
  // most significant byte first.
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32(out, (b << 16) | a);
  return out;
}

struct PngKind {
  const char* name;
  int bit_depth;
  int colour_type;
  int interlace;
  std::string extra_chunks;  // PLTE and tRNS
  std::string scanlines;     // each row led by its filter byte
  bool has_alpha;
  std::vector<std::uint8_t> expected;  // RGBA of the 2 x 1 picture
};

std::string make_png(const PngKind& kind) {
  std::string header;
  put32(header, 2);
  put32(header, 1);
  header += {char(kind.bit_depth), char(kind.colour_type), 0, 0, char(kind.interlace)};
  // The signature is given with its explicit length of 8; the chunks then run IHDR, any PLTE or
  // tRNS, one IDAT and IEND, for a 2 x 1 picture.
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + kind.extra_chunks +
         chunk("IDAT", zlib_stored(kind.scanlines)) + chunk("IEND", "");
}

using namespace std::string_literals;

TEST_F(PicturesTest, PngKindsBecomeRgba8WithAlphaOnlyWhenTheFileHasIt) {
  // In "grey 1" byte 0x80 sets only the first pixel's bit, so that pixel is white. In "rgb 16"
  // green 0x10F0 must come out 17, not its high byte 16, so samples are scaled. In "grey 8
  // interlaced" two Adam7 passes hold a pixel, the first pass pixel 0 and the sixth pixel 1, each
  // as a one-byte row.
  const std::vector<PngKind> kinds = {
      {"grey 8", 8, 0, 0, "", "\0\x00\xc8"s, false, {0, 0, 0, 255, 200, 200, 200, 255}},
      {"grey 1", 1, 0, 0, "", "\0\x80"s, false, {255, 255, 255, 255, 0, 0, 0, 255}},
      {"grey 8 interlaced", 8, 0, 1, "", "\0\x0a\0\x14"s, false, {10, 10, 10, 255, 20, 20, 20, 255}},
      {"grey alpha", 8, 4, 0, "", "\0\x32\x64\x00\xff"s, true, {50, 50, 50, 100, 0, 0, 0, 255}},
      {"grey tRNS", 8, 0, 0, chunk("tRNS", "\0\0"s), "\0\x00\xc8"s, true, {0, 0, 0, 0, 200, 200, 200, 255}},
      {"rgb 16",
       16,
       2,
       0,
       "",
       "\0\xff\xff\x10\xf0\x00\x00\x00\x00\x00\x00\x00\x00"s,
       false,
       {255, 17, 0, 255, 0, 0, 0, 255}},
      {"palette",
       8,
       3,
       0,
       chunk("PLTE", "\xff\x00\x00\x00\x00\x00"s),
       "\0\x00\x01"s,
       false,
       {255, 0, 0, 255, 0, 0, 0, 255}},
      {"palette tRNS",
       8,
       3,
       0,
       chunk("PLTE", "\xff\x00\x00\x00\x00\x00"s) + chunk("tRNS", "\x80"),
       "\0\x00\x01"s,
       true,
       {255, 0, 0, 128, 0, 0, 0, 255}},
  };
  // tRNS makes has_alpha true: in "grey tRNS" it names grey 0 transparent, and in "palette tRNS"
  // index 1 has no entry and stays opaque.
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const std::string path = file("kind.png");
    write_bytes(path, make_png(kind));
    const Pixels pixels = decode_picture(path);
    EXPECT_EQ(pixels.width, 2);
    EXPECT_EQ(pixels.height, 1);
    EXPECT_EQ(pixels.has_alpha, kind.has_alpha);
    EXPECT_EQ(pixels.rgba, kind.expected);
  }
}

// Both PNG writers keep every pixel; the quick one only packs less tightly.
using PngWriter = void (*)(const std::string&, const Pixels&);
// Each writer test runs once per writer, so both must round-trip every pixel exactly.
const PngWriter kPngWriters[] = {write_png, write_png_quickly};

TEST_F(PicturesTest, PngWithAlphaKeepsItsAlphaAndItsBlackStaysOpaque) {
  for (const PngWriter write : kPngWriters) {
    // Black at alpha 255 is the case that matters: once alpha came from the file, the mask rule
    // leaves every pixel as it was, so this black stays opaque.
    const Pixels written = blocks(3, {{0, 0, 0, 255}, {255, 0, 0, 128}, {10, 20, 30, 0}}, true);
    write(file("alpha.png"), written);
    Pixels read = decode_picture(file("alpha.png"));
    EXPECT_TRUE(read.has_alpha);
    EXPECT_EQ(read.rgba, written.rgba);
    apply_mask_rule(read);
    EXPECT_EQ(read.rgba, written.rgba);
  }
}

TEST_F(PicturesTest, PngWithoutAlphaLosesOnlyItsPureBlack) {
  for (const PngWriter write : kPngWriters) {
    // Three channels give no alpha; blocks are 2 pixels wide, so x = 0, 2, 4 and 6 sample the four
    // colours, and only exact black loses its alpha.
    const Pixels written = blocks(2, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {255, 255, 255}}, false);
    write(file("plain.png"), written);
    Pixels read = decode_picture(file("plain.png"));
    EXPECT_FALSE(read.has_alpha);
    EXPECT_EQ(read.rgba, written.rgba);  // opaque until the mask rule runs
    apply_mask_rule(read);
    EXPECT_EQ(pixel(read, 0, 0), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(pixel(read, 2, 0), (std::vector<std::uint8_t>{0, 0, 1, 255}));
    EXPECT_EQ(pixel(read, 4, 0), (std::vector<std::uint8_t>{1, 0, 0, 255}));
    EXPECT_EQ(pixel(read, 6, 1), (std::vector<std::uint8_t>{255, 255, 255, 255}));
  }
}

// Long enough for whole runs of pixels and a rest, with each case at every place in a run.
TEST_F(PicturesTest, MaskRuleTurnsOnlyExactBlackIntoAHole) {
  // The cases repeat along the row; a pixel's earlier alpha is ignored, so black at 255 becomes a
  // hole and white at 0 becomes opaque.
  const std::vector<std::vector<std::uint8_t>> cases{{0, 0, 0, 77},  {0, 0, 1, 0},       {0, 1, 0, 0},  {1, 0, 0, 0},
                                                     {0, 0, 0, 255}, {255, 255, 255, 0}, {128, 0, 0, 9}};
  Pixels pixels(37, 1);
  for (int x = 0; x < pixels.width; ++x) std::copy_n(cases[std::size_t(x) % cases.size()].begin(), 4, pixels.at(x, 0));
  apply_mask_rule(pixels);
  for (int x = 0; x < pixels.width; ++x) {
    SCOPED_TRACE(x);
    const std::vector<std::uint8_t>& before = cases[std::size_t(x) % cases.size()];
    const bool black = before[0] == 0 && before[1] == 0 && before[2] == 0;
    EXPECT_EQ(pixel(pixels, x, 0),
              (std::vector<std::uint8_t>{before[0], before[1], before[2], std::uint8_t(black ? 0 : 255)}));
  }
}

TEST_F(PicturesTest, JpegBlackBecomesAHoleAndItsColoursStayOpaque) {
  // The samples at x = 16 and 48 lie in the middle of each 32-pixel block, away from the boundary
  // between the two colours.
  write_jpeg(file("track.jpg"), blocks(32, {{0, 0, 0}, {200, 60, 40}}, false), 90);
  Pixels read = decode_picture(file("track.jpg"));
  ASSERT_EQ(read.width, 64);
  ASSERT_EQ(read.height, 32);
  EXPECT_FALSE(read.has_alpha);
  apply_mask_rule(read);
  EXPECT_EQ(pixel(read, 16, 16), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  const std::vector<std::uint8_t> colour = pixel(read, 48, 16);
  // JPEG is lossy, so each channel may be 4 off; the black block must still decode exactly enough
  // to be masked.
  EXPECT_NEAR(colour[0], 200, 4);
  EXPECT_NEAR(colour[1], 60, 4);
  EXPECT_NEAR(colour[2], 40, 4);
  EXPECT_EQ(colour[3], 255);
}

TEST_F(PicturesTest, GreyJpegSpreadsItsChannelOverRedGreenAndBlue) {
  // 16 x 8, grey 0 on the left half and 200 on the right, single-channel.
  const std::string grey_jpeg =
      "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
      "\x00\x02\x01\x01\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03\x02\x02\x02\x02\x05\x04"
      "\x04\x03\x04\x06\x05\x06\x06\x06\x05\x06\x06\x06\x07\x09\x08\x06\x07\x09\x07\x06\x06\x08\x0b\x08"
      "\x09\x0a\x0a\x0a\x0a\x0a\x06\x08\x0b\x0c\x0b\x0a\x0c\x09\x0a\x0a\x0a\xff\xc0\x00\x0b\x08\x00\x08"
      "\x00\x10\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x0a\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xe6\x40\xff\xd9"s;
  write_bytes(file("grey.jpg"), grey_jpeg);
  const Pixels read = decode_picture(file("grey.jpg"));
  ASSERT_EQ(read.width, 16);
  // The one decoded channel is copied into red, green and blue, with alpha 255.
  EXPECT_EQ(pixel(read, 4, 4), (std::vector<std::uint8_t>{0, 0, 0, 255}));
  const std::vector<std::uint8_t> light = pixel(read, 12, 4);
  EXPECT_NEAR(light[0], 200, 2);
  EXPECT_EQ(light[1], light[0]);
  EXPECT_EQ(light[2], light[0]);
  EXPECT_EQ(light[3], 255);
}

TEST_F(PicturesTest, FormatIsChosenByContentNotByName) {
  const Pixels png = blocks(2, {{0, 0, 0, 255}, {9, 8, 7, 6}}, true);
  // A PNG named .jpg still decodes byte for byte, so the format comes from the content, not the
  // extension.
  write_png(file("really_a_png.jpg"), png);
  EXPECT_EQ(decode_picture(file("really_a_png.jpg")).rgba, png.rgba);

  write_jpeg(file("really_a_jpeg.png"), blocks(16, {{250, 250, 250}}, false), 95);
  const Pixels jpeg = decode_picture(file("really_a_jpeg.png"));
  EXPECT_EQ(jpeg.width, 16);
  EXPECT_NEAR(jpeg.at(8, 8)[0], 250, 3);
}

TEST_F(PicturesTest, WritersAreDeterministicAndJpegIsBaseline) {
  const Pixels pixels = blocks(8, {{0, 0, 0}, {12, 200, 99}, {255, 255, 255}}, false);
  write_png(file("a.png"), pixels);
  write_png(file("b.png"), pixels);
  write_jpeg(file("a.jpg"), pixels, 85);
  write_jpeg(file("b.jpg"), pixels, 85);
  EXPECT_EQ(read_bytes(file("a.png")), read_bytes(file("b.png")));
  const std::string jpeg = read_bytes(file("a.jpg"));
  EXPECT_EQ(jpeg, read_bytes(file("b.jpg")));
  // 0xFF 0xC0 is the baseline start-of-frame marker.
  EXPECT_NE(jpeg.find("\xff\xc0"), std::string::npos) << "no baseline frame header";
}

TEST_F(PicturesTest, UnreadablePicturesThrowFileErrorNamingThePath) {
  write_jpeg(file("good.jpg"), blocks(64, {{0, 0, 0}, {200, 60, 40}}, false), 90);
  write_png(file("good.png"), blocks(64, {{0, 0, 0}, {200, 60, 40}}, false));
  const std::string jpeg = read_bytes(file("good.jpg"));
  const std::string png = read_bytes(file("good.png"));
  std::string bad_crc = png;
  // The chunk's data begins 4 bytes after "IDAT", so +10 flips bits inside the compressed data,
  // which the chunk CRC no longer matches.
  bad_crc[png.find("IDAT") + 10] ^= 0x55;

  struct Case {
    const char* name;
    std::string bytes;
    std::string problem_start;
  };
  // The last 12 PNG bytes are the whole IEND chunk: length, type and CRC with no data. The last
  // two JPEG bytes are its end marker.
  const std::vector<Case> cases = {
      {"empty", "", "not a PNG or JPEG picture"},
      {"garbage", "GIF89a and then some", "not a PNG or JPEG picture"},
      {"jpeg cut in its header", jpeg.substr(0, 30), "broken JPEG data: "},
      {"jpeg cut in its scan", jpeg.substr(0, jpeg.size() / 2), "broken JPEG data: "},
      {"jpeg without its end marker", jpeg.substr(0, jpeg.size() - 2), "broken JPEG data: "},
      {"png cut in its header", png.substr(0, 20), "broken PNG data: "},
      {"png cut in its data", png.substr(0, png.size() / 2), "broken PNG data: "},
      {"png without its end chunk", png.substr(0, png.size() - 12), "broken PNG data: "},
      {"png with damaged data", bad_crc, "broken PNG data: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case is written as bad.jpg, so PNG and JPEG must be told apart by content.
    const std::string path = file("bad.jpg");
    write_bytes(path, c.bytes);
    EXPECT_EQ(problem_of(path).rfind(c.problem_start, 0), 0u) << problem_of(path);
  }
  EXPECT_EQ(problem_of(file("missing.png")), "file not found");
}

// A few hundred bytes whose header claims 64 M pixels: refused by the size in the header,
// naming the file and the size, before any pixel memory is taken or any row decoded.
TEST_F(PicturesTest, APictureLargerThanAskedForIsRefusedFromItsHeader) {
  std::string header;
  // IHDR claims 8192 x 8192 while IDAT holds only 64 zero bytes, so the refusal can come only from
  // the header.
  put32(header, 8192);
  put32(header, 8192);
  header += "\x08\x02\x00\x00\x00"s;  // 8-bit RGB
  write_bytes(file("huge.png"), "\x89PNG\r\n\x1a\n"s + chunk("IHDR", header) +
                                    chunk("IDAT", zlib_stored(std::string(64, '\0'))) + chunk("IEND", ""));
  write_jpeg(file("huge.jpg"), blocks(8, {{200, 60, 40}}, false), 90);
  std::string jpeg = read_bytes(file("huge.jpg"));
  const std::size_t frame = jpeg.find("\xff\xc0");  // then length, precision, height, width
  ASSERT_NE(frame, std::string::npos);
  // The marker is followed by two length bytes and one precision byte, so frame + 5 starts the
  // height; 0x2000 writes 8192 as both height and width.
  jpeg.replace(frame + 5, 4, "\x20\x00\x20\x00"s);
  write_bytes(file("huge.jpg"), jpeg);
  for (const std::string& path : {file("huge.png"), file("huge.jpg")}) {
    SCOPED_TRACE(path);
    try {
      decode_picture(path, 5000);
      ADD_FAILURE() << "decoded";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), path);
      EXPECT_EQ(error.problem(), "8192 x 8192 pixels; this picture may be at most 5000 x 5000");
    }
  }
}

TEST_F(PicturesTest, WritersThrowFileErrorForBadTargetsAndBadPixels) {
  const Pixels good = blocks(2, {{1, 2, 3}}, false);
  // blocks(2, one colour) is 2 x 2 pixels, so claiming width 3 leaves the RGBA buffer shorter than
  // the stated size.
  Pixels mismatched = good;
  mismatched.width = 3;
  for (const std::string& path : {file("no_such_folder/out.png"), file("no_such_folder/out.jpg")}) {
    EXPECT_THROW(write_png(path, good), FileError);
    EXPECT_THROW(write_jpeg(path, good, 90), FileError);
  }
  EXPECT_THROW(write_png(file("out.png"), mismatched), FileError);
  EXPECT_THROW(write_jpeg(file("out.jpg"), Pixels(), 90), FileError);
}

}  // namespace
}  // namespace pictures
