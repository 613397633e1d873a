#pragma once
// A key script drives the headless game: one step a line,
//   down KEY | up KEY | tap KEY | close | terminate | wait N
//   move X Y | press BUTTON | release BUTTON | wheel N
// ("close" is the window's close button, "terminate" a SIGTERM or SIGINT; the mouse steps
// move the pointer to window pixel (X, Y), press or release Left, Middle or Right, and
// turn the wheel N clicks, positive away from the user, for the tool windows)
// KEY is Up Down Left Right R S Enter Space Escape or a virtual key code 1 ... 255.
// '#' starts a comment; blank lines are ignored. The steps between two waits form
// a group that takes effect at the game's next key query once the waits before it have
// let the game flip often enough.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptStep {
  enum class Kind { Down, Up, Tap, Close, Terminate, Move, Press, Release, Wheel };
  Kind kind;
  int key = 0;       // the key, the mouse button or the wheel's clicks
  int x = 0, y = 0;  // where the pointer moves
};

struct ScriptGroup {
  int flips_before = 0;  // flips to let pass after the previous group took effect
  std::vector<ScriptStep> steps;
};

// "line 3: unknown key: 'down Foo'"; the line and the rest apart for a finding of its own.
// Line 0: the script as a whole.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& problem) : std::runtime_error(problem), line_(0), problem_(problem) {}
  ScriptError(int line, const std::string& problem)
      : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line), problem_(problem) {}
  int line() const { return line_; }
  const std::string& problem() const { return problem_; }

 private:
  int line_;
  std::string problem_;
};

// The word a script uses for a key code: its name, or the code.
std::string key_name(int code);
// The word for a mouse button: Left, Middle or Right.
std::string button_name(int button);

// Throws ScriptError naming the line ("line 3: unknown key 'Foo'").
std::vector<ScriptGroup> parse_key_script(std::string_view text);

// The line that says `step` in a script, ending in a newline; parse_key_script reads it back.
std::string script_line(const ScriptStep& step);

}  // namespace platform
