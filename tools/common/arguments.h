#pragma once
// One reader for the programs' command lines: words (files, folders, a command), value
// options ("--add-to MAPSDIR") and flags ("--replace"). A misuse is one UsageError with
// the message every program gives alike.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace arguments {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Option {
  enum class Kind { Value, Repeated, Flag };  // Repeated: a value option given any number of times
  std::string name;
  Kind kind = Kind::Value;
};

class Arguments {
 public:
  // Throws UsageError: "--x needs a value", "--x given twice", "unknown argument '--y'"
  // (any word starting with "--" that is no option given).
  Arguments(const std::vector<std::string>& args, const std::vector<Option>& options);

  const std::vector<std::string>& words() const { return words_; }
  bool has(const std::string& option) const { return values_.count(option) > 0; }
  std::optional<std::string> value(const std::string& option) const;
  const std::vector<std::string>& values(const std::string& option) const;  // of a repeated option, in order

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::vector<std::string>> values_;  // a flag's: one empty value
};

// The line a program writes for a misuse: "kurvenjagd-x: PROBLEM (see --help)".
std::string usage_problem(const std::string& program, const UsageError& error);

}  // namespace arguments
