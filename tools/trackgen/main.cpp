// kurvenjagd-trackgen: makes race tracks from a seed and a few parameters.
//   kurvenjagd-trackgen --seed N --width W --height H --style twisty|flowing|hairpins OUTDIR
//   kurvenjagd-trackgen --bundle MAPSDIR
//   kurvenjagd-trackgen --help
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/arguments.h"
#include "platform/command_line.h"
#include "platform/file_error.h"
#include "track_folder/track_folder.h"
#include "trackgen/bundle.h"
#include "trackgen/generate.h"

namespace {

using arguments::UsageError;

constexpr int kMinSize = 1800;  // smaller pictures leave no room for a circuit
constexpr int kMaxSize = track_folder::kLargestPicture;

std::string usage() {
  return "usage: kurvenjagd-trackgen --seed N --width W --height H --style twisty|flowing|hairpins OUTDIR\n"
         "       kurvenjagd-trackgen --bundle MAPSDIR\n";
}

std::string help() {
  return "Width and height are " + std::to_string(kMinSize) + " ... " + std::to_string(kMaxSize) +
         " pixels. A single track replaces OUTDIR/data.txt;\n"
         "--bundle keeps existing data.txt files (best times) and an existing maps.txt.\n";
}

// Accepts only text that std::stoll reads to its end. For example, "12x" stops at 2 of 3
// characters and is rejected. Empty or non-numeric text throws invalid_argument, and text too
// large for long long throws out_of_range, and both give nullopt.
std::optional<long long> number(const std::string& text) {
  std::size_t used = 0;
  try {
    const long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Dereferences the option's value without a check, so callers first make sure the option was
// given, as single_track does. Both a malformed value and an out-of-range one produce the same
// message, which quotes the text as typed.
long long number_in(const arguments::Arguments& given, const std::string& option, long long least, long long most) {
  const std::string text = *given.value(option);
  const std::optional<long long> value = number(text);
  if (!value || *value < least || *value > most)
    throw UsageError(option + " takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
                     ", got '" + text + "'");
  return *value;
}

trackgen::Style style_named(const std::string& name) {
  if (name == "twisty") return trackgen::Style::twisty;
  if (name == "flowing") return trackgen::Style::flowing;
  if (name == "hairpins") return trackgen::Style::hairpins;
  throw UsageError("--style is twisty, flowing or hairpins, got '" + name + "'");
}

trackgen::TrackParams single_track(const arguments::Arguments& given) {
  // All four options are required; the first missing one in this order is the one named in the
  // error.
  for (const char* option : {"--seed", "--width", "--height", "--style"})
    if (!given.has(option))
      throw UsageError("--seed, --width, --height and --style make a track; " + std::string(option) + " is missing");
  // A lower bound of 0 rejects negative seeds, so the cast to std::uint64_t below keeps the value
  // unchanged.
  const long long seed = number_in(given, "--seed", 0, std::numeric_limits<long long>::max());
  // The range check runs before the narrowing cast, so the value always fits in an int.
  const int width = int(number_in(given, "--width", kMinSize, kMaxSize));
  const int height = int(number_in(given, "--height", kMinSize, kMaxSize));
  return trackgen::TrackParams{std::uint64_t(seed), width, height, style_named(*given.value("--style"))};
}

int run(const std::vector<std::string>& args) {
  using arguments::Option;
  const arguments::Arguments given(
      args, {{"--seed"}, {"--width"}, {"--height"}, {"--style"}, {"--bundle", Option::Kind::Flag}});
  // Both modes take exactly one positional word: OUTDIR for one track, MAPSDIR for the bundle.
  if (given.words().size() != 1) throw UsageError("give one folder to write into");
  const std::string& folder = given.words().front();
  if (given.has("--bundle")) {
    for (const char* option : {"--seed", "--width", "--height", "--style"})
      if (given.has(option))
        throw UsageError("--bundle makes the bundled tracks; " + std::string(option) + " makes one");
    trackgen::write_bundle(folder, trackgen::kBundledTracks);
  } else {
    // Passing false lets this track replace any data.txt already in the folder, as the help text
    // says; the bundle path keeps it.
    trackgen::generate_track(folder, single_track(given), false);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::use_utf8_console();
  const std::vector<std::string> args = platform::utf8_arguments(argc, argv);
  // Help is shown only when it is the sole argument; anywhere else it goes through normal option
  // parsing.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s%s", usage().c_str(), help().c_str());
    return 0;
  }
  // Exit status is 0 on success, 2 with the usage text for command-line mistakes, and 1 for any
  // other exception, such as no circuit fitting the picture.
  try {
    return run(args);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "%s\n%s", arguments::usage_problem("kurvenjagd-trackgen", error).c_str(), usage().c_str());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kurvenjagd-trackgen: %s\n", error.what());
    return 1;
  }
}
