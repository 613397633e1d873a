/*
 * Parses a command line once, in the constructor: an argument equal to a known option's name is
 * stored under that name, taking the next argument as its value unless the option is a flag. Any
 * other argument is a word, except one starting with "--", which is refused. The accessors only
 * read what was stored.
 */
#include "common/arguments.h"

#include <algorithm>

namespace arguments {

Arguments::Arguments(const std::vector<std::string>& args, const std::vector<Option>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto option =
        std::find_if(options.begin(), options.end(), [&](const Option& known) { return known.name == arg; });
    if (option == options.end()) {
      if (arg.starts_with("--")) throw UsageError("unknown argument '" + arg + "'");
      words_.push_back(arg);
      continue;
    }
    if (has(arg) && option->kind != Option::Kind::Repeated) throw UsageError(arg + " given twice");
    if (option->kind == Option::Kind::Flag) {
      values_[arg].emplace_back();
    } else {
      // An option as the last argument has no value to take; otherwise ++i consumes the value so
      // the loop never reads it as a word or an option.
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      values_[arg].push_back(args[++i]);
    }
  }
}

std::optional<std::string> Arguments::value(const std::string& option) const {
  if (!has(option)) return std::nullopt;
  return values_.at(option).front();
}

const std::vector<std::string>& Arguments::values(const std::string& option) const {
  static const std::vector<std::string> none;
  const auto found = values_.find(option);
  return found == values_.end() ? none : found->second;
}

std::string usage_problem(const std::string& program, const UsageError& error) {
  return program + ": " + error.what() + " (see --help)";
}

}  // namespace arguments
