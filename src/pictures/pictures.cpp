#include "pictures/pictures.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

// After <cstdio>: jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <png.h>

#include "pictures/block_pool.h"
#include "platform/file_error.h"
#include "platform/files.h"

// libpng and libjpeg report errors by longjmp. Each coding run therefore sits in a small
// C-style function: only plain data lives between its setjmp and the jump, everything
// that must be released after a jump is reachable from the caller's frame, and the
// C++ side turns the returned error text into a FileError.

namespace pictures {

using platform::FileError;
using platform::read_file;
namespace {

// 64 M pixels (256 MiB of RGBA): a forged header must not make us allocate gigabytes.
constexpr unsigned long long kMaxPixels = 1ull << 26;

struct ErrorText {
  char text[JMSG_LENGTH_MAX];
  bool from_library;  // the library found the data broken, rather than we refusing it
};

void set_error(ErrorText* error, const char* text, bool from_library) {
  std::snprintf(error->text, sizeof error->text, "%s", text);
  error->from_library = from_library;
}

// The decoders' result; rgba comes from the pool, or from malloc when there is none, and
// on success goes to the caller.
struct RawPicture {
  unsigned long long largest_side;  // asked for by the caller
  BlockPool* pool;
  unsigned char* rgba;
  int width;
  int height;
  bool has_alpha;
  ErrorText error;
};

// Sets the size first, so that release_pixels knows what it gives back.
unsigned char* take_pixels(RawPicture* raw, unsigned width, unsigned height) {
  raw->width = int(width);
  raw->height = int(height);
  const std::size_t bytes = std::size_t(width) * height * 4;
  raw->rgba = raw->pool ? raw->pool->take(bytes) : static_cast<unsigned char*>(std::malloc(bytes));
  return raw->rgba;
}

// A block back to the pool it came from, or freed when it came from none.
void release_block(BlockPool* pool, std::uint8_t* block, std::size_t bytes) {
  if (pool) {
    pool->give_back(block, bytes);
  } else {
    std::free(block);
  }
}

void release_pixels(RawPicture* raw) {
  release_block(raw->pool, raw->rgba, std::size_t(raw->width) * std::size_t(raw->height) * 4);
  raw->rgba = nullptr;
}

bool too_many_pixels(unsigned long long width, unsigned long long height) {
  return width == 0 || height == 0 || width * height > kMaxPixels;
}

// Checked from the header, before any pixel memory is taken; the text names the size.
bool refuse_size(RawPicture* raw, unsigned long long width, unsigned long long height) {
  if (too_many_pixels(width, height)) {
    std::snprintf(raw->error.text, sizeof raw->error.text, "picture too large: %llu x %llu pixels", width, height);
  } else if (width > raw->largest_side || height > raw->largest_side) {
    std::snprintf(raw->error.text, sizeof raw->error.text,
                  "%llu x %llu pixels; this picture may be at most %llu x %llu", width, height, raw->largest_side,
                  raw->largest_side);
  } else {
    return false;
  }
  raw->error.from_library = false;
  return true;
}

// ---- PNG ----

struct MemorySource {
  const unsigned char* data;
  std::size_t size;
  std::size_t pos;
};

void png_fail(png_structp png, png_const_charp message) {
  set_error(static_cast<ErrorText*>(png_get_error_ptr(png)), message, true);
  png_longjmp(png, 1);
}

[[noreturn]] void png_reject(png_structp png, const char* text) {
  set_error(static_cast<ErrorText*>(png_get_error_ptr(png)), text, false);
  png_longjmp(png, 1);
}

void png_ignore_warning(png_structp, png_const_charp) {}

void png_read_memory(png_structp png, png_bytep out, std::size_t length) {
  auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
  if (source->size - source->pos < length) png_error(png, "the file ends too early");
  std::memcpy(out, source->data + source->pos, length);
  source->pos += length;
}

// May longjmp; raw->rgba is set before any row is read so the caller can free it.
void png_read_pixels(png_structp png, png_infop info, RawPicture* raw) {
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (refuse_size(raw, width, height)) png_longjmp(png, 1);
  const int colour_type = png_get_color_type(png, info);
  raw->has_alpha = (colour_type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;

  png_set_expand(png);  // palette, grey below 8 bits and tRNS become 8-bit channels (+ alpha)
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  if (!raw->has_alpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t stride = std::size_t(width) * 4;
  if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected pixel layout");

  if (take_pixels(raw, width, height) == nullptr) png_reject(png, "out of memory");
  // Interlaced pictures come in passes over the same rows, each pass filling in more.
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, raw->rgba + y * stride, nullptr);
  }
  png_read_end(png, nullptr);
}

bool decode_png(const unsigned char* data, std::size_t size, RawPicture* raw) {
  MemorySource source{data, size, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &raw->error, png_fail, png_ignore_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    set_error(&raw->error, "out of memory", false);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    release_pixels(raw);
    return false;
  }
  png_set_read_fn(png, &source, png_read_memory);
  png_read_pixels(png, info, raw);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// An encoded picture, grown with realloc so that the coders can fail by longjmp without
// leaving anything to unwind; the caller frees it.
struct Encoded {
  unsigned char* bytes;
  std::size_t size;
  std::size_t room;
};

bool append(Encoded* out, const unsigned char* data, std::size_t length) {
  if (length == 0) return true;
  if (length > out->room - out->size) {
    const std::size_t room = std::max(2 * out->room, out->size + length);  // a picture is far below SIZE_MAX
    auto* grown = static_cast<unsigned char*>(std::realloc(out->bytes, room));
    if (grown == nullptr) return false;
    out->bytes = grown;
    out->room = room;
  }
  std::memcpy(out->bytes + out->size, data, length);
  out->size += length;
  return true;
}

void png_write_memory(png_structp png, png_bytep data, std::size_t length) {
  if (!append(static_cast<Encoded*>(png_get_io_ptr(png)), data, length)) png_error(png, "out of memory");
}

void png_flush_memory(png_structp) {}

bool encode_png(Encoded* out, const Pixels* pixels, bool quickly, ErrorText* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, png_fail, png_ignore_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    set_error(error, "out of memory", false);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, png_write_memory, png_flush_memory);
  if (quickly) {
    // One cheap filter and zlib's fastest level: most of the time otherwise goes into
    // trying every filter on every row and into searching long matches.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
  }
  png_set_IHDR(png, info, png_uint_32(pixels->width), png_uint_32(pixels->height), 8,
               pixels->has_alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  if (!pixels->has_alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // drops the alpha byte of each pixel
  for (int y = 0; y < pixels->height; ++y) png_write_row(png, pixels->at(0, y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// ---- JPEG ----

struct JpegErrors {
  jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
  std::jmp_buf jump;
  ErrorText* error;
};

template <typename Info>
JpegErrors* errors_of(Info cinfo) {
  return reinterpret_cast<JpegErrors*>(cinfo->err);
}

[[noreturn]] void jpeg_fail(j_common_ptr cinfo) {
  auto* errors = errors_of(cinfo);
  (*cinfo->err->format_message)(cinfo, errors->error->text);
  errors->error->from_library = true;
  std::longjmp(errors->jump, 1);
}

[[noreturn]] void jpeg_reject(j_common_ptr cinfo, const char* text) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  set_error(errors->error, text, false);
  std::longjmp(errors->jump, 1);
}

// libjpeg only warns about damaged data (a cut-off file is padded with grey), so a
// warning fails the picture as well; trace messages (level above 0) are ignored.
void jpeg_message(j_common_ptr cinfo, int level) {
  if (level < 0) jpeg_fail(cinfo);
}

void use_errors(jpeg_error_mgr** slot, JpegErrors* errors, ErrorText* error) {
  *slot = jpeg_std_error(&errors->manager);
  errors->manager.error_exit = jpeg_fail;
  errors->manager.emit_message = jpeg_message;
  errors->error = error;
}

// May longjmp; raw->rgba is set before any row is read so the caller can free it.
void jpeg_read_pixels(j_decompress_ptr cinfo, const unsigned char* data, std::size_t size, RawPicture* raw) {
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  if (cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK) {
    jpeg_reject(reinterpret_cast<j_common_ptr>(cinfo), "CMYK JPEG pictures are not supported");
  }
  // Before decompressing: libjpeg sizes its own buffers by the declared width.
  if (refuse_size(raw, cinfo->image_width, cinfo->image_height)) std::longjmp(errors_of(cinfo)->jump, 1);
  // libjpeg-turbo writes RGBA itself (grey spread over the three channels, alpha opaque).
  cinfo->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(cinfo);
  const JDIMENSION width = cinfo->output_width;
  const JDIMENSION height = cinfo->output_height;

  const std::size_t stride = std::size_t(width) * 4;
  if (take_pixels(raw, width, height) == nullptr) jpeg_reject(reinterpret_cast<j_common_ptr>(cinfo), "out of memory");
  raw->has_alpha = false;
  while (cinfo->output_scanline < height) {
    JSAMPROW row = raw->rgba + std::size_t(cinfo->output_scanline) * stride;
    jpeg_read_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_decompress(cinfo);
}

// Kept in the caller's frame, so nothing the jump must see is a local of the setjmp frame.
struct JpegDecoder {
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
};

bool run_jpeg_decoder(JpegDecoder* decoder, const unsigned char* data, std::size_t size, RawPicture* raw) {
  use_errors(&decoder->cinfo.err, &decoder->errors, &raw->error);
  if (setjmp(decoder->errors.jump)) {
    jpeg_destroy_decompress(&decoder->cinfo);
    release_pixels(raw);
    return false;
  }
  jpeg_create_decompress(&decoder->cinfo);
  jpeg_read_pixels(&decoder->cinfo, data, size, raw);
  jpeg_destroy_decompress(&decoder->cinfo);
  return true;
}

bool decode_jpeg(const unsigned char* data, std::size_t size, RawPicture* raw) {
  JpegDecoder decoder{};
  return run_jpeg_decoder(&decoder, data, size, raw);
}

// libjpeg's destination: a chunk at a time into an Encoded.
struct JpegDestination {
  jpeg_destination_mgr manager;  // first member: libjpeg hands back a pointer to it
  Encoded* out;
  JOCTET chunk[16384];
};

JpegDestination* destination_of(j_compress_ptr cinfo) { return reinterpret_cast<JpegDestination*>(cinfo->dest); }

void jpeg_start_chunk(j_compress_ptr cinfo) {
  JpegDestination* destination = destination_of(cinfo);
  destination->manager.next_output_byte = destination->chunk;
  destination->manager.free_in_buffer = sizeof destination->chunk;
}

void jpeg_keep_chunk(j_compress_ptr cinfo, std::size_t length) {
  if (!append(destination_of(cinfo)->out, destination_of(cinfo)->chunk, length))
    jpeg_reject(reinterpret_cast<j_common_ptr>(cinfo), "out of memory");
}

boolean jpeg_chunk_full(j_compress_ptr cinfo) {
  jpeg_keep_chunk(cinfo, sizeof destination_of(cinfo)->chunk);
  jpeg_start_chunk(cinfo);
  return TRUE;
}

void jpeg_last_chunk(j_compress_ptr cinfo) {
  jpeg_keep_chunk(cinfo, sizeof destination_of(cinfo)->chunk - destination_of(cinfo)->manager.free_in_buffer);
}

// May longjmp.
void jpeg_write_pixels(j_compress_ptr cinfo, JpegDestination* destination, const Pixels* pixels, int quality) {
  destination->manager.init_destination = jpeg_start_chunk;
  destination->manager.empty_output_buffer = jpeg_chunk_full;
  destination->manager.term_destination = jpeg_last_chunk;
  cinfo->dest = &destination->manager;
  cinfo->image_width = JDIMENSION(pixels->width);
  cinfo->image_height = JDIMENSION(pixels->height);
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  jpeg_set_defaults(cinfo);                // YCbCr with 4:2:0 subsampling
  jpeg_set_quality(cinfo, quality, TRUE);  // TRUE: baseline tables
  jpeg_start_compress(cinfo, TRUE);
  JSAMPARRAY row =
      (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, cinfo->image_width * 3, 1);
  while (cinfo->next_scanline < cinfo->image_height) {
    const std::uint8_t* in = pixels->at(0, int(cinfo->next_scanline));
    for (JDIMENSION x = 0; x < cinfo->image_width; ++x) std::memcpy(row[0] + x * 3, in + x * 4, 3);
    jpeg_write_scanlines(cinfo, row, 1);
  }
  jpeg_finish_compress(cinfo);
}

struct JpegEncoder {
  jpeg_compress_struct cinfo;
  JpegErrors errors;
  JpegDestination destination;
};

bool run_jpeg_encoder(JpegEncoder* encoder, const Pixels* pixels, int quality, ErrorText* error) {
  use_errors(&encoder->cinfo.err, &encoder->errors, error);
  if (setjmp(encoder->errors.jump)) {
    jpeg_destroy_compress(&encoder->cinfo);
    return false;
  }
  jpeg_create_compress(&encoder->cinfo);
  jpeg_write_pixels(&encoder->cinfo, &encoder->destination, pixels, quality);
  jpeg_destroy_compress(&encoder->cinfo);
  return true;
}

bool encode_jpeg(Encoded* out, const Pixels* pixels, int quality, ErrorText* error) {
  JpegEncoder encoder{};
  encoder.destination.out = out;
  return run_jpeg_encoder(&encoder, pixels, quality, error);
}

// ---- C++ side ----

bool starts_with(const std::string& bytes, const unsigned char* signature, std::size_t length) {
  return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
}

void check_writable(const std::string& path, const Pixels& pixels) {
  if (too_many_pixels(unsigned(pixels.width), unsigned(pixels.height)) ||
      pixels.rgba.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 4) {
    throw FileError(path, "no picture to write: the pixels do not match the size");
  }
}

// Encoded in memory first, then written as the game saves a file: never through a link,
// never half.
template <typename Encode>
void write_file(const std::string& path, Encode encode) {
  Encoded encoded{};
  ErrorText error{};
  const bool done = encode(&encoded, &error);
  const std::unique_ptr<unsigned char, decltype(&std::free)> freed(encoded.bytes, &std::free);
  if (!done) throw FileError(path, std::string("cannot be written: ") + error.text);
  platform::replace_file(path, std::string_view(reinterpret_cast<const char*>(encoded.bytes), encoded.size));
}

}  // namespace

namespace {

RawPicture decode_raw(const std::string& path, int largest_side, BlockPool* pool) {
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr unsigned char kJpeg[] = {0xff, 0xd8, 0xff};
  const std::string bytes = read_file(path, largest_picture_file(largest_side));
  const bool png = starts_with(bytes, kPng, sizeof kPng);
  if (!png && !starts_with(bytes, kJpeg, sizeof kJpeg)) throw FileError(path, "not a PNG or JPEG picture");

  RawPicture raw{};
  raw.largest_side = static_cast<unsigned long long>(largest_side);
  raw.pool = pool;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool decoded = png ? decode_png(data, bytes.size(), &raw) : decode_jpeg(data, bytes.size(), &raw);
  if (!decoded) {
    const char* prefix = !raw.error.from_library ? "" : png ? "broken PNG data: " : "broken JPEG data: ";
    throw FileError(path, prefix + std::string(raw.error.text));
  }
  return raw;
}

constexpr const char* kNoMemory = "too large for the memory that is left";

// Runs over every pixel of every tile a track loads, so it takes sixteen pixels at a time
// as 32-bit words, a loop compilers turn into vector code; the bytes byte by byte took a
// quarter as long as decoding them.
void mask_black(std::uint8_t* rgba, std::size_t bytes) {
  static_assert(std::endian::native == std::endian::little, "red, green and blue are a word's low bytes");
  constexpr std::size_t kPixels = 16;
  std::size_t i = 0;
  for (; i + kPixels * 4 <= bytes; i += kPixels * 4) {
    std::uint32_t words[kPixels];
    std::memcpy(words, rgba + i, sizeof words);
    for (std::uint32_t& word : words) {
      const std::uint32_t colour = word & 0x00ffffffu;
      word = colour | (colour != 0 ? 0xff000000u : 0u);
    }
    std::memcpy(rgba + i, words, sizeof words);
  }
  for (; i + 3 < bytes; i += 4) {
    const bool black = rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0;
    rgba[i + 3] = black ? 0 : 0xff;
  }
}

}  // namespace

std::uintmax_t largest_picture_file(int largest_side) {
  const auto side = std::uintmax_t(std::max(largest_side, 0));
  return 8 * std::min<std::uintmax_t>(side * side, kMaxPixels) + (std::uintmax_t(1) << 20);
}

Pixels decode_picture(const std::string& path, int largest_side) {
  try {
    const RawPicture raw = decode_raw(path, largest_side, nullptr);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(raw.rgba, &std::free);
    Pixels pixels(raw.width, raw.height);
    pixels.has_alpha = raw.has_alpha;
    std::memcpy(pixels.rgba.data(), raw.rgba, pixels.rgba.size());
    return pixels;
  } catch (const std::bad_alloc&) {
    throw FileError(path, kNoMemory);
  }
}

void ReleaseBlock::operator()(std::uint8_t* block) const { release_block(pool.get(), block, bytes); }

DecodedPicture decode_masked_picture(const std::string& path, int largest_side, std::shared_ptr<BlockPool> pool) {
  try {
    const RawPicture raw = decode_raw(path, largest_side, pool.get());
    const std::size_t bytes = std::size_t(raw.width) * std::size_t(raw.height) * 4;
    DecodedPicture picture;
    picture.width = raw.width;
    picture.height = raw.height;
    picture.rgba = {raw.rgba, ReleaseBlock{std::move(pool), bytes}};
    if (!raw.has_alpha) mask_black(raw.rgba, bytes);
    return picture;
  } catch (const std::bad_alloc&) {
    throw FileError(path, kNoMemory);
  }
}

void apply_mask_rule(Pixels& pixels) {
  if (!pixels.has_alpha) mask_black(pixels.rgba.data(), pixels.rgba.size());
}

void write_png(const std::string& path, const Pixels& pixels) {
  check_writable(path, pixels);
  write_file(path, [&](Encoded* out, ErrorText* error) { return encode_png(out, &pixels, false, error); });
}

void write_png_quickly(const std::string& path, const Pixels& pixels) {
  check_writable(path, pixels);
  write_file(path, [&](Encoded* out, ErrorText* error) { return encode_png(out, &pixels, true, error); });
}

void write_jpeg(const std::string& path, const Pixels& pixels, int quality) {
  check_writable(path, pixels);
  write_file(path, [&](Encoded* out, ErrorText* error) { return encode_jpeg(out, &pixels, quality, error); });
}

}  // namespace pictures
