/*
 * Turns a key script into groups of steps and back. parse_key_script reads it line by line, adds
 * each step to the last group and opens a new group at each wait. script_line and the name
 * functions write steps as words the parser reads back, using the same two tables.
 */
#include "platform/key_script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include "platform/keys.h"
#include "platform/mouse.h"

namespace platform {

namespace {

// Names a script may use for keys. key_code and key_name search this table first, so a name wins
// over the digits of the same code: "R" and "82" both give 82, written back as "R".
constexpr struct {
  const char* name;
  int code;
} kNames[] = {{"Up", key::kUp}, {"Down", key::kDown},   {"Left", key::kLeft},   {"Right", key::kRight},  {"R", key::kR},
              {"S", key::kS},   {"Enter", key::kEnter}, {"Space", key::kSpace}, {"Escape", key::kEscape}};

// Returns 0 for an unknown key. Otherwise it is a listed name, or a decimal code 1 ... 255 that
// fills the whole word, so "300", "12x" and an empty word all give 0.
int key_code(const std::string& name) {
  for (const auto& entry : kNames)
    if (name == entry.name) return entry.code;
  int code = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code);
  if (error == std::errc() && end == name.data() + name.size() && code >= 1 && code <= 255) return code;
  return 0;
}

constexpr struct {
  const char* name;
  int button;
} kButtons[] = {{"Left", button::kLeft}, {"Middle", button::kMiddle}, {"Right", button::kRight}};

// True only when all of `text` is one decimal int, a leading minus allowed; an empty word,
// trailing letters or a number beyond int's range give false.
bool whole_number(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string button_name(int button) {
  for (const auto& entry : kButtons)
    if (button == entry.button) return entry.name;
  return std::to_string(button);
}

std::string key_name(int code) {
  for (const auto& entry : kNames)
    if (code == entry.code) return entry.name;
  return std::to_string(code);
}

std::vector<ScriptGroup> parse_key_script(std::string_view text) {
  // Starts with one group of 0 flips, so steps before the first wait need no flips. Each wait
  // pushes a new group, so "wait 2" straight after "wait 3" leaves an empty group.
  std::vector<ScriptGroup> groups(1);
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // A CRLF script reads like an LF one; then '#' and everything after it are cut before the
    // words are split.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream split(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    if (words.empty()) continue;
    const std::string& verb = words[0];
    const std::string argument = words.size() > 1 ? words[1] : "";
    // The message quotes the line as read, comment included.
    auto fail = [&](const std::string& problem) { throw ScriptError(number, problem + ": '" + line + "'"); };
    // move takes two numbers, any other verb at most one word; a missing word leaves `argument`
    // empty, which every verb below rejects unless it takes none.
    if (words.size() > (verb == "move" ? 3u : 2u)) fail("too many words");
    if (verb == "close" || verb == "terminate") {
      if (!argument.empty()) fail(verb + " takes no key");
      groups.back().steps.push_back({verb == "close" ? ScriptStep::Kind::Close : ScriptStep::Kind::Terminate});
    } else if (verb == "wait") {
      int flips = -1;
      if (!whole_number(argument, flips) || flips < 0) fail("wait needs a number of flips");
      groups.push_back({flips, {}});
    } else if (verb == "move") {
      ScriptStep step{ScriptStep::Kind::Move};
      if (words.size() != 3 || !whole_number(words[1], step.x) || !whole_number(words[2], step.y))
        fail("move needs X and Y in window pixels");
      groups.back().steps.push_back(step);
    } else if (verb == "press" || verb == "release") {
      const auto named = std::find_if(std::begin(kButtons), std::end(kButtons),
                                      [&](const auto& entry) { return argument == entry.name; });
      if (named == std::end(kButtons)) fail("unknown mouse button (Left, Middle, Right)");
      // A mouse button goes in `key`, as does the wheel's click count below.
      groups.back().steps.push_back(
          {verb == "press" ? ScriptStep::Kind::Press : ScriptStep::Kind::Release, named->button});
    } else if (verb == "wheel") {
      int clicks = 0;
      if (!whole_number(argument, clicks)) fail("wheel needs a number of clicks");
      groups.back().steps.push_back({ScriptStep::Kind::Wheel, clicks});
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

std::string script_line(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Down:
      return "down " + key_name(step.key) + "\n";
    case ScriptStep::Kind::Up:
      return "up " + key_name(step.key) + "\n";
    case ScriptStep::Kind::Tap:
      return "tap " + key_name(step.key) + "\n";
    case ScriptStep::Kind::Close:
      return "close\n";
    case ScriptStep::Kind::Terminate:
      return "terminate\n";
    case ScriptStep::Kind::Move:
      return "move " + std::to_string(step.x) + " " + std::to_string(step.y) + "\n";
    case ScriptStep::Kind::Press:
      return "press " + button_name(step.key) + "\n";
    case ScriptStep::Kind::Release:
      return "release " + button_name(step.key) + "\n";
    case ScriptStep::Kind::Wheel:
      return "wheel " + std::to_string(step.key) + "\n";
  }
  return "";
}

}  // namespace platform
