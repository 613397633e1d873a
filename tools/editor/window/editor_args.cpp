/*
 * Reads the command line into EditorArgs. It checks the word count and which options go together,
 * then takes one of two forms: a track folder, or a picture with its description. Every path it
 * keeps is made absolute.
 */
#include "editor/window/editor_args.h"

#include <filesystem>
#include <map>

#include "editor/track_document.h"
#include "platform/utf8_path.h"

namespace editor {

EditorArgs parse_editor_args(const std::vector<std::string>& args) {
  using arguments::Option;
  const arguments::Arguments given(args, {{"--replace", Option::Kind::Flag}, {"--add-to"}, {"--name"}, {"--script"}});
  const std::vector<std::string>& files = given.words();
  const bool replace = given.has("--replace");
  std::map<std::string, std::string> options;
  // Only options that were given enter the map, so count() below tells whether each one was given.
  for (const char* option : {"--add-to", "--name", "--script"})
    if (given.has(option)) options[option] = *given.value(option);
  if (files.empty() || files.size() > 2) throw UsageError("give the picture and, if you like, its description");
  // The two options must both be present or both be absent; a count of 1 against 0 either way is
  // refused.
  if (options.count("--add-to") != options.count("--name")) throw UsageError("--add-to and --name go together");
  if (replace && !options.count("--add-to")) throw UsageError("--replace updates a track given by --add-to");
  // The game's folder is not the working directory: every path is made whole first.
  const auto whole = [](const std::string& path) {
    return platform::utf8_string(std::filesystem::absolute(platform::utf8_path(path)));
  };
  EditorArgs parsed;
  // A directory as the first word chooses the folder form, which refuses a second word and
  // --add-to. --replace cannot get this far without --add-to.
  if (std::filesystem::is_directory(platform::utf8_path(files[0]))) {
    if (files.size() == 2 || options.count("--add-to"))
      throw UsageError("a track folder takes no description and no --add-to: it is updated where it is");
    parsed.track_dir = whole(files[0]);
    if (options.count("--script")) parsed.script = whole(options["--script"]);
    return parsed;
  }
  parsed.picture = whole(files[0]);
  // Without a second word, the description is the picture's name ending in .txt, worked out before
  // the path is made absolute.
  parsed.description = whole(files.size() == 2 ? files[1] : description_beside(files[0]));
  if (options.count("--add-to")) {
    parsed.maps_dir = whole(options["--add-to"]);
    parsed.name = options["--name"];
    parsed.replace = replace;
  }
  if (options.count("--script")) parsed.script = whole(options["--script"]);
  return parsed;
}

}  // namespace editor
