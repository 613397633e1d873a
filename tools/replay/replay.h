#pragma once
// kurvenjagd-replay as a library: the whole game on the headless platform, driven by a
// key script, with a trace of every race frame, drawing lists and screenshots of chosen
// flips. Exactly repeatable: the same game folder and script give the same bytes.
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace replay {

struct Options {
  std::filesystem::path game_dir;  // the run's game folder: data/, maps/, save-back
  std::string script;              // the key script's text
  std::filesystem::path record;    // not empty: play in a window instead, and write its keys here
  std::filesystem::path trace;     // empty: no trace
  std::vector<std::pair<long, std::filesystem::path>> draws;  // flip number, file
  std::vector<std::pair<long, std::filesystem::path>> shots;  // flip number, PNG file
  std::filesystem::path line;                                 // empty: no picture of the driven line
  double line_scale = 0;  // picture pixels per track pixel; 0: 1600 on the long side
  long max_flips = 1'000'000;
  bool training = false;  // kurvenjagd-training's menu and race instead of the game's
};

// A trace, drawing list or screenshot that could not be written.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A picture of the driven line, one per race of the run: the first race's goes to
// Options::line, race N's to the same name with "-N" before the extension.
struct LinePicture {
  std::filesystem::path file;
  std::string track;              // the track's folder
  std::vector<std::string> laps;  // as listed in the picture
};

// Runs the game once, or with Options::record in a real window, writing the player's
// keys as a script that replays the same run headless (trace and all). Output paths are taken relative to the
// working directory; the game runs in game_dir as its game folder, and the one before is current again afterwards.
// Returns 0 when the game ended by itself, 3 when flip max_flips was made. Throws platform::ScriptError (bad script
// line, before anything runs), platform::FileError (the game's own files unusable) and OutputError (also for a drawing
// list or screenshot of a flip the run never made, and a line picture of a run that raced no track). The line pictures
// written are added to `lines` when given.
int run(const Options& options, std::vector<LinePicture>* lines = nullptr);

// The command line without the program name; messages go to `err`, --help to `out`.
// Returns the exit status: 0 / 3 as run(), 1 for unusable game files, 2 for bad
// arguments, a bad script line or an output that could not be written or was never shown.
int main_with_args(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace replay
