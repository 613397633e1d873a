#include "training/training_race.h"

#include <string>
#include <vector>

#include "game/race/controls.h"
#include "game/race/loading_screens.h"
#include "game/race/play_game.h"
#include "game/race/track_loader.h"
#include "game/state/text_rules.h"
#include "game/state/track_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/warn.h"
#include "training/best_laps_file.h"
#include "training/frame_text.h"
#include "training/ghost_lap.h"
#include "training/lap_book.h"
#include "training/lap_script.h"
#include "training/lap_watch.h"
#include "training/race_clock.h"
#include "training/race_overlay.h"
#include "training/scripted_race.h"
#include "training/split.h"

namespace training {

namespace {

using platform::key::kBackspace, platform::key::kG, platform::key::kTab;

// Room for ten minutes of race between two restarts: the keys recorded and each ghost.
constexpr std::size_t kMostFrames = std::size_t(60) * 60 * 10;
constexpr std::size_t kMostLaps = 1000;
constexpr long kSplitFrames = 120;  // two seconds
constexpr long kTableFrames = 240;  // after a lap
constexpr long kLitFrames = 30;

enum class Reference { kAuthor, kBest, kNone };

class TrainingRace final : public game::RaceFrameDrawing {
 public:
  TrainingRace(game::Game& g, const std::u16string& mapname)
      : g_(g), mapname_(mapname), menu_position_(g.AktuelleMapauswahl) {
    keys_.reserve(kMostFrames);
    best_keys_.reserve(kMostFrames);
    lap_times_.reserve(kMostLaps);
  }

  // Once the track has loaded, while the loaded screen waits: the start every restart
  // returns to, and the ghosts, driven now so the race starts at once.
  void prepare() {
    folder_ = game::track_path(mapname_);
    // Each run starts as the first race of a fresh game, with the camera at the world's
    // corner, so its key script replays it exactly.
    g_.Kamera_x = 0;
    g_.Kamera_y = 0;
    start_ = g_;
    start_.Neustart = 1;
    drive_reference(author_, folder_ + "/" + game::kAuthorLapFile, nullptr);
    drive_reference(best_, folder_ + "/" + game::kTrainingLapFile, &best_laps_);
    reference_ = !author_.empty() ? Reference::kAuthor : !best_.empty() ? Reference::kBest : Reference::kNone;
  }

  void run() {
    restart();
    platform::Platform& p = g_.p;
    while (p.key_hit(platform::key::kEscape) == 0 && !p.close_requested()) {
      if (p.key_hit(kBackspace) > 0) restart();
      if (p.key_hit(kG) > 0) next_reference();
      table_held_ = p.key_down(kTab);
      const game::Controls keys = game::read_controls(p);
      if (keys_.size() < keys_.capacity())
        keys_.push_back(keys);
      else
        recording_full_ = true;
      before_ = g_;
      game::race_frame_work(g_, keys, clock_.now(), *this);
      p.flip();
      p.wait_tick();
      clock_.advance();
      ++frame_;
    }
  }

  // Writes what the race leaves: the best time as the game does, then the training laps.
  void end() {
    game::end_race(g_, mapname_);
    if (lap_times_.empty() || best_keys_.empty()) return;
    BestLaps laps = best_laps_;
    const std::string date = today();
    FrameText shown;
    shown.add_time(best_run_ms_);
    const std::string comment = "kurvenjagd-training: die letzte Runde dieser Fahrt, " + game::low_bytes(shown.view());
    bool changed = add_lap(laps, {shown_ms(best_run_ms_), date}, lap_script(menu_position_, best_keys_, comment));
    bool best_taken = false;
    for (const int ms : lap_times_) {
      if (ms == best_run_ms_ && !best_taken) {
        best_taken = true;  // already in
        continue;
      }
      changed = add_lap(laps, {shown_ms(ms), date}, "") || changed;
    }
    if (!changed) return;
    try {
      write_best_laps(folder_, laps);
    } catch (const platform::FileError& error) {
      platform::warn(error.what());
      game::show_error_screen(g_, u"Trainingsrunde nicht gespeichert", game::latin1(error.what()));
    }
  }

  void under_car(game::Game& g) override {
    std::array<bool, 3> lit{};
    for (std::size_t k = 0; k < 3; ++k) lit[k] = frame_ - lit_at_[k] < kLitFrames;
    draw_squares(g, lit);
    if (const GhostLap* ghost = shown_ghost()) {
      const long since = watch_.running() ? frame_ - lap_start_frame_ : 0;
      draw_ghost(g, ghost->pose(std::size_t(since)));
    }
  }

  void over_hud(game::Game& g) override {
    const LapWatch::Frame lap = watch_.step(before_, g, clock_.now());
    if (lap.touched >= 0) lit_at_[std::size_t((lap.touched + 1) % 3)] = frame_;
    if (const GhostLap* ghost = shown_ghost())
      if (const std::optional<Split> split = split_of(lap, watch_.times(), ghost->times())) {
        split_ = *split;
        split_until_ = frame_ + kSplitFrames;
      }
    if (lap.completed_ms > 0) lap_completed(lap);
    if (lap.lap_started) lap_start_frame_ = frame_;

    draw_ghost_label(g, label_.view());
    if (frame_ < split_until_) draw_split(g, split_.difference_ms, split_.lap_end);
    if (table_held_ || frame_ < table_until_) draw_lap_table(g, book_, sectors_of(author_.times()));
  }

 private:
  // The ghost chosen, when it has a lap.
  const GhostLap* shown_ghost() const {
    const GhostLap* ghost = reference_ == Reference::kAuthor ? &author_
                            : reference_ == Reference::kBest ? &best_
                                                             : nullptr;
    return ghost && !ghost->empty() ? ghost : nullptr;
  }

  // A reference's key script, driven from the start; a file that is missing leaves it
  // empty, one that is unusable too, with a message.
  void drive_reference(GhostLap& ghost, const std::string& path, BestLaps* list) {
    try {
      if (!platform::file_exists(path)) return;
      const std::string text = platform::read_file(path, platform::kLargestTextFile);
      if (list) *list = parse_best_laps(text);
      const ScriptedRace race = scripted_race(platform::parse_key_script(text), kMostFrames);
      ghost.drive(race.flips_before, race.frames, start_, g_);
    } catch (const platform::FileError& error) {
      platform::warn(error.what());
    } catch (const platform::ScriptError& error) {
      platform::warn(path + ": " + error.what());
    }
  }

  void next_reference() {
    for (int tries = 0; tries < 3; ++tries) {
      reference_ = reference_ == Reference::kAuthor ? Reference::kBest
                   : reference_ == Reference::kBest ? Reference::kNone
                                                    : Reference::kAuthor;
      if (reference_ == Reference::kNone || shown_ghost()) break;
    }
    switched_off_ = reference_ == Reference::kNone;
    split_until_ = 0;
    write_label();
  }

  void write_label() {
    label_ = FrameText();
    label_.add(u"Geist: ");
    if (reference_ == Reference::kAuthor) label_.add(u"Autor ").add_time(author_.lap_ms());
    if (reference_ == Reference::kBest) label_.add(u"Bestzeit ").add_time(best_.lap_ms());
    if (reference_ == Reference::kNone) label_.add(u"aus");
  }

  void lap_completed(const LapWatch::Frame& lap) {
    book_.add(lap.completed);
    table_until_ = frame_ + kTableFrames;
    if (recording_full_) return;  // a lap the keys kept cannot replay is no training lap to keep
    if (lap_times_.size() < lap_times_.capacity()) lap_times_.push_back(lap.completed_ms);
    if (best_run_ms_ != 0 && lap.completed_ms >= best_run_ms_) return;
    best_run_ms_ = lap.completed_ms;
    best_keys_.assign(keys_.begin(), keys_.end());
    best_is_new_ = true;
  }

  // The car back on the start, the clock and the ghost with it; this run's best lap
  // becomes the best ghost when it beats the one the race began with.
  void restart() {
    const float best_time = g_.Beste_Zeit;
    static_cast<game::RaceState&>(g_) = start_;
    g_.Beste_Zeit = best_time;
    clock_.restart(menu_position_ + 1);  // the flips of the script's menu part
    keys_.clear();
    recording_full_ = false;
    watch_ = LapWatch();
    split_until_ = 0;
    lit_at_.fill(-kLitFrames);
    if (best_is_new_ && (best_.empty() || best_run_ms_ < best_.lap_ms())) {
      best_.drive(menu_position_ + 1, best_keys_, start_, g_);
      best_is_new_ = false;
      if (reference_ == Reference::kNone && !switched_off_) reference_ = Reference::kBest;  // the first ghost there is
    }
    write_label();
  }

  game::Game& g_;
  std::u16string mapname_;
  std::string folder_;
  int menu_position_;
  game::RaceState start_, before_;
  RaceClock clock_;
  long frame_ = 0;
  GhostLap author_{kMostFrames}, best_{kMostFrames};
  BestLaps best_laps_;
  Reference reference_ = Reference::kNone;
  bool switched_off_ = false;  // by the player, with G
  FrameText label_;
  LapWatch watch_;
  long lap_start_frame_ = 0;
  LapBook book_;
  std::vector<game::Controls> keys_, best_keys_;
  bool recording_full_ = false;
  std::vector<int> lap_times_;
  int best_run_ms_ = 0;
  bool best_is_new_ = false;
  Split split_{0, false};
  long split_until_ = 0, table_until_ = 0;
  bool table_held_ = false;
  std::array<long, 3> lit_at_{};  // the frame each square (in lap order) was last touched
};

}  // namespace

void train(game::Game& g, const std::u16string& mapname) {
  TrainingRace race(g, mapname);
  if (!game::start_race(g, mapname, [&] { race.prepare(); })) return;
  race.run();
  race.end();
}

}  // namespace training
