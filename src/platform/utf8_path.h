#pragma once
// The game keeps every path as UTF-8 text. std::filesystem::path built from a std::string,
// and its string(), use the ANSI code page on Windows, which turns "Jürgen" into another
// name or fails; these two convert explicitly, so a path reaches the system as UTF-16
// whatever the code page. Elsewhere paths are UTF-8 bytes already.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// On Windows bytes that are no UTF-8 become U+FFFD, so a bad name is not found instead of throwing.
std::filesystem::path utf8_path(std::string_view text);

std::string utf8_string(const std::filesystem::path& path);

}  // namespace platform
