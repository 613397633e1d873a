/*
 * On Windows, rebuilds the arguments from the wide command line as UTF-8 and makes the console
 * print UTF-8, falling back to argv when the line cannot be split. Elsewhere, argv passes through
 * unchanged.
 */
#include "platform/command_line.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

std::string utf8_from_wide(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The measured size counts the closing zero, so 1 means empty text and 0 a failure. Both give
  // "".
  if (size <= 1) return "";
  std::string text(std::size_t(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  return text;
}

}  // namespace

std::vector<std::string> utf8_arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> arguments;
  // Starts at 1 to skip the program's name, as the fallback does.
  for (int i = 1; i < count; ++i) arguments.push_back(utf8_from_wide(wide[i]));
  LocalFree(wide);
  return arguments;
}

void use_utf8_console() { SetConsoleOutputCP(CP_UTF8); }

#else

std::vector<std::string> utf8_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void use_utf8_console() {}

#endif

}  // namespace platform
