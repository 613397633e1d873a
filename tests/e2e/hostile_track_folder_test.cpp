// A stranger's track folder in the hands of a track maker: rebuilt with the kit, opened
// and saved with the editor. Links named like track files that lead out of maps/, a
// listed folder that is a link to a folder elsewhere, named pipes where a picture should
// be: nothing outside maps/ may be created or changed, nothing may wait on a pipe, and
// every refusal names the file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "editor/opened_folder.h"
#include "editor/track_document.h"
#include "replay/replay.h"
#include "support/game_dir.h"
#include "support/kit_run.h"
#include "support/temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>  // mkfifo: the test makes the pipes a shared archive can carry
#endif

namespace {

namespace fs = std::filesystem;
using test_support::GameDir;
using test_support::track;

constexpr int kStack = 24;  // the fixture's barrier picture

// A file's bytes in a few words, for messages that stay readable.
std::string summary(const std::string& bytes) {
  return std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>()(bytes));
}

// Every entry outside maps/ and the maker's own work/ folder, with its bytes; links are
// listed, never followed.
std::map<std::string, std::string> outside_maps(const GameDir& dir) {
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(dir.root()); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = fs::relative(it->path(), dir.root()).generic_string();
    if (name == "maps" || name == "work") it.disable_recursion_pending();
    const fs::file_status status = fs::symlink_status(it->path());
    entries[name] = fs::is_regular_file(status) ? summary(dir.read(name))
                    : fs::is_symlink(status)    ? "link to " + fs::read_symlink(it->path()).string()
                                                : "not a file";
  }
  return entries;
}

// The entries added, removed or changed between two listings, one a line.
std::string changes(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string changed;
  for (const auto& [name, was] : before)
    if (!after.contains(name) || after.at(name) != was) changed += name + "\n";
  for (const auto& [name, now] : after)
    if (!before.contains(name)) changed += name + " (new)\n";
  return changed;
}

// Runs `operation` on a thread of its own and returns its error message, "" when it
// succeeded. An operation that waits on a pipe fails the test instead of hanging it
// (its thread is left behind, blocked).
std::string message_within_time_limit(const std::string& what, std::function<void()> operation) {
  auto said = std::make_shared<std::promise<std::string>>();
  std::future<std::string> message = said->get_future();
  std::thread([said, operation = std::move(operation)] {
    try {
      operation();
      said->set_value("");
    } catch (const std::exception& error) {
      said->set_value(error.what());
    }
  }).detach();
  if (message.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    ADD_FAILURE() << what << ": still running after 30 s, waiting on a pipe";
    return "(hung)";
  }
  return message.get();
}

bool make_link(const fs::path& target, const fs::path& link) {
  std::error_code error;
  fs::remove(link, error);
  fs::create_symlink(target, link, error);
  return !error;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class HostileTrackFolder : public ::testing::Test {
 protected:
  GameDir dir{{track("oval", "Oval"), track("wald", "Wald")}};  // one test links wald from outside

  void SetUp() override {
    // The victims: a home folder beside maps/ and a track folder elsewhere.
    dir.write("home/.profile", "export PATH=/usr/bin\n");
    fs::create_directories(dir.root() / "home/.config/autostart");
    // The maker's picture and description, to build from.
    fs::create_directories(dir.root() / "work");
    test_support::write_solid_picture(path("work/kurs.png"), 1000, 800, 50, 120, 40);
    dir.write("work/kurs.txt", "start 175 475 270\nsquare 100 400\nsquare 500 50\nsquare 800 600\n");
  }

  std::string path(const std::string& relative) const { return (dir.root() / relative).string(); }

  // `build --replace`, with --add-to maps unless `listed` is false.
  std::string build_message(const std::string& out_dir, bool listed = true) const {
    return message_within_time_limit("build --replace " + out_dir, [this, out_dir, listed] {
      std::vector<std::string> args{"build", path("work/kurs.png"), path("work/kurs.txt"), out_dir, "--replace"};
      if (listed) args.insert(args.end(), {"--add-to", "maps", "--name", "X"});
      const test_support::KitRun run = test_support::kit(args);
      if (run.status != 0) throw std::runtime_error(run.err);
    });
  }
  // The editor's open and, when it opened, its Ctrl+S.
  std::string open_message(const std::string& track_dir) const {
    return message_within_time_limit("opening " + track_dir, [track_dir] { editor::open_track_folder(track_dir); });
  }
  std::string open_and_save_message(const std::string& track_dir) const {
    return message_within_time_limit("opening and saving " + track_dir, [track_dir] {
      const editor::OpenedTrack opened = editor::open_track_folder(track_dir);
      editor::write_joined_picture(opened.files, opened.picture);
      editor::TrackDocument document(opened.files, 1000, 800, kStack, kStack);
      document.save();
    });
  }
  void forget_opened(const std::string& track_dir) const {
    fs::remove(dir.root() / (track_dir + ".png"));
    fs::remove(dir.root() / (track_dir + ".txt"));
  }
};

TEST_F(HostileTrackFolder, NothingOutsideMapsIsWrittenNothingWaitsAndEachRefusalNamesTheFile) {
  fs::rename(dir.root() / "maps/wald", dir.root() / "outside-wald");
  if (!make_link("../outside-wald", dir.root() / "maps/wald")) GTEST_SKIP() << "no symbolic links here";
  const auto outside = outside_maps(dir);

  // Dangling links named like track files, as tar unpacks them: a rebuild replaces the
  // links with files of its own.
  const char* const links[][2] = {
      {"map_mini.jpg", "../../home/.bash_profile"},
      {"map2-01-01.jpg", "../../home/.config/autostart/kurvenjagd.desktop"},
      {"default.jpg", "../../home/default.jpg"},
      {"collision.png", "../../home/collision.png"},
      {"map2-07-07.jpg", "../../home/.profile"},  // past the new grid: removed
  };
  for (const auto& [name, target] : links) ASSERT_TRUE(make_link(target, dir.root() / "maps/oval" / name));
  EXPECT_EQ(build_message("maps/oval"), "");
  for (const auto& [name, target] : links) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::is_symlink(dir.root() / "maps/oval" / name));
  }
  EXPECT_TRUE(fs::is_regular_file(dir.root() / "maps/oval/map_mini.jpg"));
  EXPECT_EQ(changes(outside, outside_maps(dir)), "");

  // The editor: a dangling link where it puts the joined picture is refused before
  // anything is written; links inside the folder are replaced on saving.
  ASSERT_TRUE(make_link("../home/joined.png", dir.root() / "maps/oval.png"));
  const std::string refused = open_message("maps/oval");
  EXPECT_TRUE(has(refused, "maps/oval.png")) << refused;
  EXPECT_FALSE(fs::exists(dir.root() / "maps/oval.txt"));
  fs::remove(dir.root() / "maps/oval.png");
  for (const auto* link : {links[0], links[4]}) ASSERT_TRUE(make_link(link[1], dir.root() / "maps/oval" / link[0]));
  EXPECT_EQ(open_and_save_message("maps/oval"), "");
  EXPECT_TRUE(fs::is_regular_file(dir.root() / "maps/oval/map_mini.jpg"));
  EXPECT_FALSE(fs::is_symlink(dir.root() / "maps/oval/map2-07-07.jpg"));
  forget_opened("maps/oval");
  EXPECT_EQ(changes(outside, outside_maps(dir)), "");

  // A listed track folder that is a link to a folder outside maps/: the kit refuses to
  // update it, built elsewhere or in place (listed or not), and so does the editor,
  // opened or given the maps folder with --replace.
  for (const auto& [out_dir, listed] : {std::pair{path("work/wald"), true}, std::pair{std::string("maps/wald"), true},
                                        std::pair{std::string("maps/wald"), false}}) {
    SCOPED_TRACE(out_dir);
    const std::string message = build_message(out_dir, listed);
    EXPECT_TRUE(has(message, "maps/wald") && has(message, "outside")) << message;
  }
  const std::string opened = open_and_save_message("maps/wald");
  EXPECT_TRUE(has(opened, "maps/wald") && has(opened, "outside")) << opened;
  forget_opened("maps/wald");
  test_support::write_solid_picture(path("work/wald.png"), 1000, 800, 50, 120, 40);
  fs::copy_file(dir.root() / "work/kurs.txt", dir.root() / "work/wald.txt");
  const std::string replaced = message_within_time_limit("the editor's --replace", [this] {
    editor::TrackDocument document({path("work/wald.png"), path("work/wald.txt"), "maps", "Wald", "", true}, 1000, 800,
                                   kStack, kStack);
    document.save();
  });
  EXPECT_TRUE(has(replaced, "maps/wald") && has(replaced, "outside")) << replaced;
  EXPECT_EQ(changes(outside, outside_maps(dir)), "");

#ifndef _WIN32
  // Named pipes where the editor puts its picture and where a rebuild writes a track
  // file: refused at once, never waited for.
  ASSERT_EQ(mkfifo(path("maps/oval.png").c_str(), 0644), 0);
  const std::string piped = open_message("maps/oval");
  EXPECT_TRUE(has(piped, "maps/oval.png")) << piped;
  EXPECT_FALSE(fs::exists(dir.root() / "maps/oval.txt"));
  fs::remove(dir.root() / "maps/oval.png");
  fs::remove(dir.root() / "maps/oval/map_mini.jpg");
  ASSERT_EQ(mkfifo(path("maps/oval/map_mini.jpg").c_str(), 0644), 0);
  const std::string rebuilt = build_message("maps/oval");
  EXPECT_TRUE(has(rebuilt, "maps/oval/map_mini.jpg") && has(rebuilt, "pipe")) << rebuilt;
  const std::string saved = open_and_save_message("maps/oval");
  EXPECT_TRUE(has(saved, "map_mini.jpg") && has(saved, "pipe")) << saved;
  EXPECT_EQ(fs::status(dir.root() / "maps/oval/map_mini.jpg").type(), fs::file_type::fifo) << "left alone";
  EXPECT_EQ(changes(outside, outside_maps(dir)), "");
#endif
}

TEST_F(HostileTrackFolder, TheReplayRunnersFilesNeverGoThroughALink) {
  const fs::path link = dir.root() / "work/out";
  if (!make_link("../home/.bash_profile", link)) GTEST_SKIP() << "no symbolic links here";
  const auto outside = outside_maps(dir);
  const struct {
    const char* what;
    std::function<void(replay::Options&)> ask;
  } cases[] = {
      {"--trace", [&](replay::Options& options) { options.trace = link; }},
      {"--draws", [&](replay::Options& options) { options.draws.emplace_back(1, link); }},
      {"--shot", [&](replay::Options& options) { options.shots.emplace_back(1, link); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    replay::Options options;
    options.game_dir = dir.root();
    options.script = "wait 3\n";
    c.ask(options);
    try {
      replay::run(options);
      ADD_FAILURE() << "written";
    } catch (const replay::OutputError& error) {
      EXPECT_TRUE(has(error.what(), link.string() + ": cannot be written: it is a link")) << error.what();
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(changes(outside, outside_maps(dir)), "");
  }
}

}  // namespace
