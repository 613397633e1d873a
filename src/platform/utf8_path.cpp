/*
 * Converts between UTF-8 text and filesystem paths. On Windows each direction calls the Win32
 * converter twice: first to measure the result, then to fill a buffer of exactly that size.
 * Elsewhere the bytes pass through unchanged as the path's native string.
 */
#include "platform/utf8_path.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX  // libstdc++ defines it already
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32

std::filesystem::path utf8_path(std::string_view text) {
  // Returns early because the measuring call fails on a zero length.
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(std::size_t(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
  return std::filesystem::path(std::move(wide));
}

std::string utf8_string(const std::filesystem::path& path) {
  // On Windows native() is the UTF-16 form, so it is read directly, without the code page.
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(std::size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), text.data(), size, nullptr, nullptr);
  return text;
}

#else

std::filesystem::path utf8_path(std::string_view text) { return std::filesystem::path(text); }

std::string utf8_string(const std::filesystem::path& path) { return path.native(); }

#endif

}  // namespace platform
