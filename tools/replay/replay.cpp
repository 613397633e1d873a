#include "replay/replay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

#include "common/arguments.h"
#include "game/shell/startup.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "pictures/pictures.h"
#include "platform/display_error.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/game_folder.h"
#include "platform/key_script.h"
#include "platform/sdl/headless_platform.h"
#include "platform/sdl/recording_platform.h"
#include "platform/utf8_path.h"
#include "replay/driven_line.h"
#include "training/training_menu.h"

using namespace game;

namespace replay {

namespace fs = std::filesystem;
using platform::utf8_path, platform::utf8_string;

namespace {

using FlipFiles = std::vector<std::pair<long, fs::path>>;

// Thrown out of the game when the last allowed flip has been made. Not a FileError,
// so the game's own handlers let it pass.
struct MaxFlipsReached {};

bool wanted(const FlipFiles& files, long flip) {
  return std::any_of(files.begin(), files.end(), [flip](const auto& entry) { return entry.first == flip; });
}

FlipFiles absolute(const FlipFiles& files) {
  FlipFiles result;
  for (const auto& [flip, path] : files) result.emplace_back(flip, fs::absolute(path));
  return result;
}

// A failed write of one of the runner's own files as an OutputError: a FileError would
// reach the game's handlers as a file of the game's own.
template <typename Write>
void write_output(Write write) {
  try {
    write();
  } catch (const platform::FileError& error) {
    throw OutputError(error.what());
  }
}

// One CSV row per race frame, formatted into a fixed buffer: a one-hour race has
// 216,000 of them. Written as the game saves its files, never through a link, and put
// in place when the run ends.
class Trace {
 public:
  explicit Trace(const fs::path& path) {
    write_output([&] { file_ = std::make_unique<platform::ReplacingFile>(utf8_string(fs::absolute(path))); });
    add("flip,clock,player_x,player_y,Winkel,Geschwindigkeit,Lenkung,Kamera_x,Kamera_y,Runde,"
        "Naechstes_Kollisionsfeld,Neustart,Aktuelle_Zeit,Letzte_Runde,Beste_Zeit\n");
  }

  // Called after the frame's lap timing, before its flip.
  void row(const Game& g) {
    char line[512];
    const int size = std::snprintf(
        line, sizeof line, "%ld,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%d,%d,%.9g,%.9g,%.9g\n", g.p.flips() + 1,
        g.p.millisecs(), double(g.player_x), double(g.player_y), double(g.Winkel), double(g.Geschwindigkeit),
        double(g.Lenkung), double(g.Kamera_x), double(g.Kamera_y), g.Runde, g.Naechstes_Kollisionsfeld, g.Neustart,
        double(g.Aktuelle_Zeit), double(g.Letzte_Runde), double(g.Beste_Zeit));
    add(std::string_view(line, std::size_t(size)));
  }

  void close() {
    write_output([&] {
      file_->write(pending_);
      file_->finish();
    });
  }

 private:
  void add(std::string_view text) {
    pending_ += text;
    if (pending_.size() < kChunk) return;
    write_output([&] { file_->write(pending_); });
    pending_.clear();
  }

  static constexpr std::size_t kChunk = std::size_t(1) << 16;
  std::unique_ptr<platform::ReplacingFile> file_;
  std::string pending_;
};

// The headless platform that looks at each flip as it is shown: keeps the drawing list
// of the flips asked for, rasterises just the frames a screenshot needs, and stops the
// game at the last allowed flip. The recorder is attached only for the frames whose list
// is wanted, since recording formats every operation and a long replay draws millions.
class ReplayPlatform final : public platform::HeadlessPlatform {
 public:
  ReplayPlatform(FlipFiles draws, FlipFiles shots, long max_flips)
      : HeadlessPlatform(false), draws_(std::move(draws)), shots_(std::move(shots)), max_flips_(max_flips) {
    prepare_for(1);
  }

 protected:
  // Runs once per flip, after the frame's drawing; flips() still counts the flip before.
  void present() override {
    HeadlessPlatform::present();
    const long flip = flips() + 1;
    for (const auto& [number, path] : draws_)
      if (number == flip) write_draws(path);
    for (const auto& [number, path] : shots_)
      if (number == flip) write_shot(path);
    last_shown_ = flip;
    if (flip >= max_flips_) throw MaxFlipsReached{};
    prepare_for(flip + 1);
  }

 public:
  // A drawing list or screenshot asked for a flip the run never made: the caller would
  // otherwise find no file and no word why.
  void check_every_flip_shown() const {
    for (const auto& [option, files] : {std::pair{"--draws", &draws_}, std::pair{"--shot", &shots_}})
      for (const auto& [number, path] : *files)
        if (number > last_shown_)
          throw OutputError(std::string(option) + " " + std::to_string(number) + ": the run ended at flip " +
                            std::to_string(last_shown_) + ", so " + utf8_string(path) + " was not written");
  }

 private:
  struct DrawList : platform::DrawRecorder {
    void draw(const std::string& operation) override {
      operations += operation;
      operations += '\n';
    }
    std::string operations;
  };

  // A frame that draws nothing (the menu's flip right after a race or an error screen)
  // shows the one before it, which starts with cls; so a screenshot rasterises its own
  // frame and the one before.
  void prepare_for(long flip) {
    draw_list_.operations.clear();
    set_recorder(wanted(draws_, flip) ? &draw_list_ : nullptr);
    set_rasterise(wanted(shots_, flip) || wanted(shots_, flip + 1));
  }

  void write_draws(const fs::path& path) const {
    write_output([&] { platform::replace_file(utf8_string(path), draw_list_.operations); });
  }

  void write_shot(const fs::path& path) const {
    write_output([&] { save_png(utf8_string(path)); });
  }

  FlipFiles draws_, shots_;
  long max_flips_;
  long last_shown_ = 0;
  DrawList draw_list_;
};

// Every race frame's car, speed and lap count, race by race: frames of one race follow
// each other flip by flip, so a gap in the flip numbers starts a new race.
class RaceRecorder {
 public:
  void frame(const Game& g) {
    const long flip = g.p.flips() + 1;
    if (races_.empty() || flip != last_flip_ + 1)
      races_.push_back({low_bytes(g.MapOrdnerName[std::size_t(g.AktuelleMapauswahl)]), {}});
    races_.back().frames.push_back({g.player_x, g.player_y, g.Geschwindigkeit, g.Runde, g.Letzte_Runde});
    last_flip_ = flip;
  }

  // Draws each race over its track's picture; names as LinePicture says.
  std::vector<LinePicture> draw(const fs::path& game_dir, const fs::path& file, double scale) const {
    if (races_.empty())
      throw OutputError("--line: the run raced no track, so " + utf8_string(file) + " was not written");
    std::vector<LinePicture> drawn;
    for (std::size_t n = 0; n < races_.size(); ++n) {
      const fs::path out = n == 0
                               ? file
                               : file.parent_path() / utf8_path(utf8_string(file.stem()) + "-" + std::to_string(n + 1) +
                                                                utf8_string(file.extension()));
      trackkit::TrackPicture picture =
          trackkit::draw_track_picture(utf8_string(game_dir / game::kMapsFolder / utf8_path(races_[n].folder)), scale);
      draw_driven_line(picture, races_[n]);
      write_output([&] { pictures::write_png(utf8_string(out), picture.sheet.pixels()); });
      drawn.push_back({out, races_[n].folder, lap_lines(races_[n])});
    }
    return drawn;
  }

 private:
  std::vector<Race> races_;
  long last_flip_ = 0;
};

}  // namespace

namespace {

// The game on `p`, each race frame to the trace and the driven line. Returns run()'s status.
int play(platform::Platform& p, bool training, std::optional<Trace>& trace, RaceRecorder* races) {
  Game g(p);
  if (trace || races)
    g.race_frame_done = [&](const Game& game) {
      if (trace) trace->row(game);
      if (races) races->frame(game);
    };
  try {
    if (training)
      training::run_training(g);
    else
      run_game(g);
  } catch (const MaxFlipsReached&) {
    return 3;
  }
  return 0;
}

void write_script(const fs::path& path, const std::string& script) {
  write_output([&] { platform::replace_file(utf8_string(path), script); });
}

}  // namespace

int run(const Options& options, std::vector<LinePicture>* lines) {
  const bool recording = !options.record.empty();
  std::vector<platform::ScriptGroup> groups;
  if (!recording) groups = platform::parse_key_script(options.script);
  std::optional<Trace> trace;
  if (!options.trace.empty()) trace.emplace(options.trace);
  const FlipFiles draws = absolute(options.draws), shots = absolute(options.shots);
  const fs::path record = recording ? fs::absolute(options.record) : fs::path();
  RaceRecorder races;
  RaceRecorder* driven = options.line.empty() ? nullptr : &races;

  int status = 0;
  {
    const platform::UsingGameFolder in_game_dir{platform::GameFolder(options.game_dir)};
    if (recording) {
      platform::RecordingPlatform p;
      status = play(p, options.training, trace, driven);
      write_script(record, p.script());
      if (trace) trace->close();
    } else {
      ReplayPlatform p(draws, shots, options.max_flips);
      p.set_script(std::move(groups));
      status = play(p, options.training, trace, driven);
      if (trace) trace->close();
      p.check_every_flip_shown();
    }
  }
  if (driven) {
    const std::vector<LinePicture> drawn = races.draw(options.game_dir, options.line, options.line_scale);
    if (lines) lines->insert(lines->end(), drawn.begin(), drawn.end());
  }
  return status;
}

// ---- The command line ----

namespace {

const char* const kUsage =
    "usage: kurvenjagd-replay --game-dir DIR --script FILE [--trace FILE] [--draws N:FILE]...\n"
    "                         [--shot N:FILE]... [--line FILE.png [--line-scale S]] [--max-flips N]\n"
    "                         [--training]\n"
    "       kurvenjagd-replay --game-dir DIR --record OUT.keys [--trace FILE] [--line FILE.png]\n"
    "Runs the game headless in DIR (its data/ and maps/; a best time is saved there), with keys\n"
    "from FILE, on a virtual clock that starts at 1000 ms and moves 16/17/17 ms per flip.\n"
    "  --trace FILE      CSV of every race frame's state, taken before the frame's flip\n"
    "  --draws N:FILE    the drawing operations shown by flip N, one per line\n"
    "  --shot N:FILE     the picture shown by flip N as a 1024 x 768 PNG\n"
    "  --line FILE.png   the driven line of each race over its track's picture, coloured by\n"
    "                    speed, with every completed lap's time (race N > 1: FILE-N.png)\n"
    "  --line-scale S    its pixels per track pixel, 0.01 ... 4 (default: 1600 on the long side)\n"
    "  --max-flips N     stop after flip N (default 1000000)\n"
    "  --training        kurvenjagd-training instead of the game: its menu, and its race with\n"
    "                    the ghost car, splits and lap table (a training lap's keys replay so)\n"
    "  --record OUT.keys plays in a real window instead: every key pressed and released is\n"
    "                    written to OUT.keys with its flip, so that --script OUT.keys\n"
    "                    replays the same run (the same trace) headless\n"
    "Script lines: down KEY | up KEY | tap KEY | close | terminate | wait N   (# starts a comment)\n"
    "KEY: Up Down Left Right R S Enter Space Escape, or a virtual key code 1...255.\n"
    "Exit status: 0 the game ended by itself; 1 the game's files (data/, maps/maps.txt) are\n"
    "unusable; 2 bad arguments, a bad script line, an output that cannot be written or\n"
    "a --draws or --shot flip the run never reached, or --line for a run without a race;\n"
    "3 --max-flips was reached.\n";

using arguments::UsageError;

std::optional<long> positive_number(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::pair<long, fs::path> flip_and_file(const std::string& option, const std::string& value) {
  const std::size_t colon = value.find(':');
  const std::optional<long> flip = positive_number(std::string_view(value).substr(0, colon));
  if (colon == std::string::npos || !flip || colon + 1 == value.size())
    throw UsageError(option + " needs N:FILE with a flip number N from 1, got '" + value + "'");
  return {*flip, utf8_path(value.substr(colon + 1))};
}

// Through read_file like every file the game reads: a script shared with a track can be a
// pipe, a link to a device or gigabytes long.
std::string read_script(const fs::path& path) {
  try {
    return platform::read_file(utf8_string(path), platform::kLargestTextFile);
  } catch (const platform::FileError& error) {
    throw UsageError("cannot read the script " + std::string(error.what()));
  }
}

// Fills the options; throws UsageError. Returns false when only the usage was asked for.
bool parse(const std::vector<std::string>& args, Options& options, fs::path& script_file) {
  if (std::find(args.begin(), args.end(), "--help") != args.end()) return false;
  using arguments::Option;
  const arguments::Arguments given(args, {{"--game-dir"},
                                          {"--script"},
                                          {"--record"},
                                          {"--trace"},
                                          {"--draws", Option::Kind::Repeated},
                                          {"--shot", Option::Kind::Repeated},
                                          {"--line"},
                                          {"--line-scale"},
                                          {"--max-flips"},
                                          {"--training", Option::Kind::Flag}});
  if (!given.words().empty()) throw UsageError("unknown argument '" + given.words().front() + "'");
  options.game_dir = utf8_path(given.value("--game-dir").value_or(""));
  script_file = utf8_path(given.value("--script").value_or(""));
  options.record = utf8_path(given.value("--record").value_or(""));
  options.trace = utf8_path(given.value("--trace").value_or(""));
  for (const std::string& value : given.values("--draws")) options.draws.push_back(flip_and_file("--draws", value));
  for (const std::string& value : given.values("--shot")) options.shots.push_back(flip_and_file("--shot", value));
  options.line = utf8_path(given.value("--line").value_or(""));
  if (const std::optional<std::string> text = given.value("--line-scale")) {
    const std::optional<double> scale = trackkit::picture_scale(*text);
    if (!scale) throw UsageError("--line-scale takes a number from 0.01 to 4, got '" + *text + "'");
    options.line_scale = *scale;
  }
  options.training = given.has("--training");
  const bool have_max_flips = given.has("--max-flips");
  if (have_max_flips) {
    const std::string text = *given.value("--max-flips");
    const std::optional<long> flips = positive_number(text);
    if (!flips) throw UsageError("--max-flips needs a number from 1, got '" + text + "'");
    options.max_flips = *flips;
  }
  const bool recording = !options.record.empty();
  if (options.game_dir.empty() || script_file.empty() == !recording)
    throw UsageError("--game-dir and either --script or --record are needed");
  if (recording && (!options.draws.empty() || !options.shots.empty() || have_max_flips))
    throw UsageError("--draws, --shot and --max-flips replay a script; --record plays in a window");
  if (options.line_scale > 0 && options.line.empty()) throw UsageError("--line-scale goes with --line");
  if (!fs::is_directory(options.game_dir)) throw UsageError(utf8_string(options.game_dir) + " is not a folder");
  return true;
}

}  // namespace

int main_with_args(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  fs::path script_file;
  try {
    if (!parse(args, options, script_file)) {
      out << kUsage;
      return 0;
    }
    if (!script_file.empty()) options.script = read_script(script_file);
  } catch (const UsageError& error) {
    err << arguments::usage_problem("kurvenjagd-replay", error) << "\n";
    return 2;
  }
  try {
    std::vector<LinePicture> lines;
    const int status = run(options, &lines);
    for (const LinePicture& picture : lines) {
      out << utf8_string(picture.file) << ": " << picture.track;
      for (const std::string& lap : picture.laps) out << ", " << lap;
      out << "\n";
    }
    if (status == 3) err << "kurvenjagd-replay: stopped at flip " << options.max_flips << " (--max-flips)\n";
    return status;
  } catch (const platform::ScriptError& error) {
    err << "kurvenjagd-replay: " << utf8_string(script_file) << ": " << error.what() << "\n";
    return 2;
  } catch (const OutputError& error) {
    err << "kurvenjagd-replay: " << error.what() << "\n";
    return 2;
  } catch (const platform::FileError& error) {
    err << "kurvenjagd-replay: " << startup_failure(error, utf8_string(fs::absolute(options.game_dir))) << "\n";
    return 1;
  } catch (const platform::DisplayError& error) {
    err << "kurvenjagd-replay: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace replay
