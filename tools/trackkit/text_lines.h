#pragma once
// Text files as the game reads them, by line number.
#include <string>
#include <vector>

namespace trackkit {

// Every line of the file (CR bytes dropped, a line ends at LF or a zero byte).
// Throws platform::FileError when the file cannot be read.
std::vector<std::u16string> read_lines(const std::string& path);

// Line `number`, counted from 1; past the end it is empty, as the game reads it.
std::u16string line_at(const std::vector<std::u16string>& lines, int number);

}  // namespace trackkit
