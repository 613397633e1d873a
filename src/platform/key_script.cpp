#include "platform/key_script.h"

#include <charconv>
#include <sstream>

#include "platform/keys.h"

namespace platform {

namespace {

constexpr struct {
  const char* name;
  int code;
} kNames[] = {{"Up", key::kUp}, {"Down", key::kDown},   {"Left", key::kLeft},   {"Right", key::kRight},  {"R", key::kR},
              {"S", key::kS},   {"Enter", key::kEnter}, {"Space", key::kSpace}, {"Escape", key::kEscape}};

int key_code(const std::string& name) {
  for (const auto& entry : kNames)
    if (name == entry.name) return entry.code;
  int code = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code);
  if (error == std::errc() && end == name.data() + name.size() && code >= 1 && code <= 255) return code;
  return 0;
}

}  // namespace

std::string key_name(int code) {
  for (const auto& entry : kNames)
    if (code == entry.code) return entry.name;
  return std::to_string(code);
}

std::vector<ScriptGroup> parse_key_script(std::string_view text) {
  std::vector<ScriptGroup> groups(1);
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line.substr(0, line.find('#')));
    std::string verb, argument, extra;
    words >> verb >> argument >> extra;
    if (verb.empty()) continue;
    auto fail = [&](const std::string& problem) {
      throw ScriptError("line " + std::to_string(number) + ": " + problem + ": '" + line + "'");
    };
    if (!extra.empty()) fail("too many words");
    if (verb == "close" || verb == "terminate") {
      if (!argument.empty()) fail(verb + " takes no key");
      groups.back().steps.push_back({verb == "close" ? ScriptStep::Kind::Close : ScriptStep::Kind::Terminate});
    } else if (verb == "wait") {
      int flips = -1;
      const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), flips);
      if (error != std::errc() || end != argument.data() + argument.size() || flips < 0)
        fail("wait needs a number of flips");
      groups.push_back({flips, {}});
    } else if (verb == "down" || verb == "up" || verb == "tap") {
      const int code = key_code(argument);
      if (code == 0) fail("unknown key");
      const auto kind = verb == "down" ? ScriptStep::Kind::Down
                        : verb == "up" ? ScriptStep::Kind::Up
                                       : ScriptStep::Kind::Tap;
      groups.back().steps.push_back({kind, code});
    } else {
      fail("unknown step");
    }
  }
  return groups;
}

}  // namespace platform
