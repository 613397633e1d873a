/*
 * The kurvenjagd-track commands, each a function that takes its arguments from the command's name
 * on, checks them, calls the kit's library, writes a short report to out and returns an exit
 * status. kit_commands holds them in one static table; usage_text and run_command both read that
 * table, so usage, --help and dispatch list the same commands in the same order. run_command turns
 * a thrown UsageError into status 2 with the usage and any other std::exception into status 1, so
 * commands signal failure by throwing rather than by returning a code.
 */
#include "trackkit/cli.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "common/arguments.h"
#include "pictures/pictures.h"
#include "platform/files.h"

#include "trackkit/build_and_add.h"
#include "trackkit/catalogue_file.h"
#include "trackkit/check.h"
#include "trackkit/medals.h"
#include "trackkit/menu_name.h"
#include "trackkit/raced_lap.h"
#include "trackkit/reset_time.h"
#include "trackkit/time_loss_picture.h"
#include "trackkit/times.h"
#include "trackkit/track_picture.h"

namespace trackkit {
namespace {

using arguments::UsageError;

struct BuildArgs {
  std::vector<std::string> files;  // picture, description, output folder
  std::string maps_dir;            // empty: not added
  std::string name;                // ISO 8859-1
  bool replace = false;
};

// The command name is dropped before option parsing; --replace is a flag, while --add-to and
// --name take values and must come together. The name is checked by menu_name_argument against the
// maps folder it is to be added to.
BuildArgs build_args(const std::vector<std::string>& args) {
  using arguments::Option;
  const arguments::Arguments given(std::vector<std::string>(args.begin() + 1, args.end()),
                                   {{"--replace", Option::Kind::Flag}, {"--add-to"}, {"--name"}});
  BuildArgs build;
  build.files = given.words();
  build.replace = given.has("--replace");
  if (build.files.size() != 3) throw UsageError("build takes PICTURE DESCRIPTION OUTDIR");
  if (given.has("--add-to") != given.has("--name")) throw UsageError("--add-to and --name go together");
  if (given.has("--add-to")) {
    build.maps_dir = *given.value("--add-to");
    build.name = menu_name_argument(build.maps_dir, *given.value("--name"));
  }
  return build;
}

int reset_time(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
  // args[0] is the command name, so 3 means exactly MAPSDIR and FOLDER.
  if (args.size() != 3) throw UsageError("reset-time takes MAPSDIR FOLDER");
  reset_best_time(args[1], args[2]);
  out << "cleared the best lap of " << args[1] << "/" << args[2] << "\n";
  return 0;
}

int build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const BuildArgs given = build_args(args);
  const BuildReport report =
      build_and_add({given.files[0], given.files[1], given.files[2], given.maps_dir, given.name, given.replace});
  // Warnings go to err with the program prefix and the news to out; the status is 0 even with
  // warnings.
  for (const std::string& warning : report.warnings) err << "kurvenjagd-track: warning: " << warning << "\n";
  out << report.news;
  return 0;
}

int unlock(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
  if (args.size() != 3) throw UsageError("unlock takes MAPSDIR COUNT");
  int count = 0;
  const std::string& text = args[2];
  // The whole text must be an int: "12x", "" and " 12" fail, since from_chars neither skips spaces
  // nor allows trailing characters.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size())
    throw UsageError("unlock: COUNT is a number of tracks, got \"" + text + "\"");
  // The whole catalogue file is replaced with the version that has the new unlock count.
  platform::replace_file(catalogue_path(args[1]), catalogue_with_unlocked(args[1], count));
  out << "the first " << count << " tracks of " << args[1] << " are open in the menu\n";
  return 0;
}

// check and times take the one MAPSDIR.
const std::string& maps_dir_of(const std::vector<std::string>& args) {
  // args[0] names the command in the message, as in "times takes MAPSDIR".
  if (args.size() != 2) throw UsageError(args[0] + " takes MAPSDIR");
  return args[1];
}

int check(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
  const std::string& maps_dir = maps_dir_of(args);
  const std::vector<Problem> problems = check_maps(maps_dir);
  for (const Problem& problem : problems) out << problem_text(problem) << "\n";
  const auto warnings = std::count_if(problems.begin(), problems.end(), [](const Problem& p) { return p.warning; });
  // Status 1 as soon as any problem is not a warning, and then no summary line: 3 problems with 2
  // warnings give 2 < 3. Two problems that are both warnings print ", with 2 warnings above" and
  // return 0.
  if (std::size_t(warnings) < problems.size()) return 1;
  out << maps_dir << ": every track can be raced";
  if (warnings > 0) out << ", with " << warnings << (warnings == 1 ? " warning" : " warnings") << " above";
  out << "\n";
  return 0;
}

int picture(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
  const arguments::Arguments given(std::vector<std::string>(args.begin() + 1, args.end()),
                                   {{"--scale"}, {"--line"}, {"--against"}});
  if (given.words().size() != 2) throw UsageError("picture takes TRACKDIR OUT.png [--scale S]");
  if (given.has("--line") != given.has("--against")) throw UsageError("--line and --against go together");
  const std::string& track_dir = given.words()[0];
  const std::string& out_png = given.words()[1];
  const std::string scale_text = given.value("--scale").value_or("");
  // Without --scale the scale is 0.0 and picture_scale is never called; a given text it rejects is
  // a usage error.
  const std::optional<double> scale = scale_text.empty() ? 0.0 : picture_scale(scale_text);
  if (!scale) throw UsageError("--scale takes a number from 0.01 to 4, got \"" + scale_text + "\"");
  TrackPicture drawn = draw_track_picture(track_dir, *scale);
  std::string laps;
  // The check above ensures --against is present whenever --line is; each key script is raced on
  // its own and the two laps are compared.
  if (given.has("--line")) {
    const RacedLap lap = last_counted_lap(track_dir, *given.value("--line"));
    const RacedLap reference = last_counted_lap(track_dir, *given.value("--against"));
    draw_time_loss(drawn, lap, reference);
    laps = ", the lap " + hud_time(lap.seconds) + " against " + hud_time(reference.seconds);
  }
  pictures::write_png(out_png, drawn.sheet.pixels());
  out << "drew " << out_png << " (" << drawn.sheet.width() << " x " << drawn.sheet.height() << ")" << laps << "\n";
  return 0;
}

int times(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::vector<TrackTime> listed = track_times(maps_dir_of(args));
  out << times_table(listed);
  int status = 0;
  // The whole table is printed first, then each track's problem goes to err, and any one problem
  // makes the status 1.
  for (const TrackTime& time : listed)
    if (!time.problem.empty()) {
      err << "kurvenjagd-track: " << time.problem << "\n";
      status = 1;
    }
  return status;
}

}  // namespace

std::string usage_text(const std::vector<Command>& commands) {
  std::string text;
  for (const Command& command : commands)
    text += std::string(text.empty() ? "usage: " : "       ") + "kurvenjagd-track " + command.usage + "\n";
  return text;
}

const std::vector<Command>& kit_commands() {
  // Built once, on the first call; its order is the order of the usage lines and the --help
  // paragraphs.
  static const std::vector<Command> commands = {
      {"build", "build PICTURE DESCRIPTION OUTDIR [--replace] [--add-to MAPSDIR --name NAME]",
       "build   cuts a PNG or JPEG of the whole circuit into a track folder; DESCRIPTION places\n"
       "        the start, the three checkpoint squares and the tyre barriers (see README.txt).\n"
       "        OUTDIR must be new or empty; --replace builds over a track folder, removing only\n"
       "        the files a track folder holds. --add-to copies the track into MAPSDIR and lists it\n"
       "        in maps.txt as NAME, which must fit the menu panel, open in the menu (line 2 is\n"
       "        raised to it when it lies beyond the open tracks). With --replace, a track listed\n"
       "        under the same folder name is updated in place: it keeps its place and name, and\n"
       "        its best lap when the start and the squares did not move.\n",
       build},
      {"check", "check MAPSDIR",
       "check   reports, with file and line, every problem the game would meet in MAPSDIR and\n"
       "        warns of an author.keys without its author time and of a training-best.keys that\n"
       "        is no readable key script; exit status 1 when a track cannot be raced (warnings\n"
       "        alone leave it 0).\n",
       check},
      {"times", "times MAPSDIR",
       "times   lists every track with its lock state, best lap, author time and medal, under\n"
       "        German headers as LIESMICH.txt names them.\n",
       times},
      {"reset-time", "reset-time MAPSDIR FOLDER",
       "reset-time  clears the best lap of the track in MAPSDIR/FOLDER; the file is replaced\n"
       "        as a whole, every other line kept.\n",
       reset_time},
      {"unlock", "unlock MAPSDIR COUNT",
       "unlock  opens the first COUNT tracks of the menu (line 2 of maps.txt); the others show a\n"
       "        lock, though they can be raced all the same.\n",
       unlock},
      {"picture", "picture TRACKDIR OUT.png [--scale S] [--line LAP.keys --against REF.keys]",
       "picture draws the track folder TRACKDIR as one PNG: squares, start arrow, barriers and\n"
       "        the best lap; --scale S (0.01 ... 4) gives output pixels per track pixel, the\n"
       "        default fits 1600 pixels on the long side. --line draws the last lap the key\n"
       "        script LAP.keys counts on the track, raced by the game on a copy of its game\n"
       "        folder, coloured by the time it gains (green) or loses (red) against the last\n"
       "        lap REF.keys counts, compared over every 100 pixels driven at the same distance\n"
       "        from the start/finish crossing.\n",
       picture},
  };
  return commands;
}

int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::vector<Command>& commands) {
  // Made before the try so the UsageError handler can print it.
  const std::string usage = usage_text(commands);
  try {
    // No arguments give an empty name, which is reported as "no command".
    const std::string name = args.empty() ? "" : args[0];
    if (name == "--help" || name == "-h") {
      out << usage;
      for (const Command& command : commands) out << command.help;
      return 0;
    }
    for (const Command& command : commands)
      if (name == command.name) return command.run(args, out, err);
    throw UsageError(name.empty() ? "no command" : "unknown command \"" + name + "\"");
  } catch (const UsageError& error) {
    err << arguments::usage_problem("kurvenjagd-track", error) << "\n" << usage;
    return 2;
  } catch (const std::exception& error) {  // platform::FileError and failed folder operations
    err << "kurvenjagd-track: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace trackkit
