#pragma once
// The yardstick for track loading: what one core needs to read and decode a set of
// JPEG files to RGBA with libjpeg-turbo alone, without anything the game adds.
#include <string>
#include <vector>

// Reads and decodes every file in turn on the calling thread; returns the pixels decoded.
long long decode_plainly(const std::vector<std::string>& jpeg_paths);
