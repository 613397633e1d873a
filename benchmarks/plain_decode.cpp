// The baseline is libjpeg itself, so this file (like the platform layer) includes it.
#include "plain_decode.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// Reads the file in 64 KB chunks into one buffer; an unreadable path prints its name and exits the
// process with status 1, so no timing ever runs on a missing picture.
std::vector<unsigned char> read_whole(const std::string& path) {
  std::vector<unsigned char> bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
    std::exit(1);
  }
  unsigned char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return bytes;
}

}  // namespace

// Decodes each path in turn from its own in-memory copy and sums width times height, so an empty
// list returns 0 and two 200 x 200 tiles return 80000.
long long decode_plainly(const std::vector<std::string>& jpeg_paths) {
  long long pixels = 0;
  for (const std::string& path : jpeg_paths) {
    const std::vector<unsigned char> bytes = read_whole(path);
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);  // a broken bundled file ends the benchmark
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Set after the header and before jpeg_start_decompress: four bytes per pixel, which is why
    // the stride is the width times 4.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = std::size_t(cinfo.output_width) * 4;
    std::vector<unsigned char> rgba(stride * cinfo.output_height);
    // One scanline per call, written straight into its row of the RGBA buffer.
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row = rgba.data() + std::size_t(cinfo.output_scanline) * stride;
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    pixels += (long long)(cinfo.output_width) * cinfo.output_height;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
  }
  return pixels;
}
