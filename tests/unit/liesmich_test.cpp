// The players' LIESMICH.txt is followed as printed: its example description and its
// build commands make a track that checks clean, and updating it keeps its best lap.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "support/game_dir.h"
#include "support/temp_folder.h"
#include "trackkit/cli.h"

namespace {

std::vector<std::string> liesmich_lines() {
  std::istringstream text(test_support::read_bytes(KURVENJAGD_SOURCE_DIR "/packaging/LIESMICH.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// The indented block after the line that ends in `intro` (and a blank line), without its indent.
std::string indented_block_after(const std::vector<std::string>& lines, const std::string& intro) {
  std::string block;
  auto line = lines.begin();
  while (line != lines.end() && !line->ends_with(intro)) ++line;
  EXPECT_NE(line, lines.end()) << "no line ends in " << intro;
  if (line != lines.end()) ++line;
  if (line != lines.end() && line->empty()) ++line;
  for (; line != lines.end() && line->starts_with("    "); ++line) block += line->substr(4) + "\n";
  return block;
}

// The printed commands of one program, split into words as a shell would ("..." quoted).
std::vector<std::vector<std::string>> commands(const std::vector<std::string>& lines, const std::string& start) {
  std::vector<std::vector<std::string>> found;
  for (const std::string& line : lines) {
    if (!line.starts_with("    " + start)) continue;
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> std::quoted(word);) words.push_back(word);
    found.emplace_back(words.begin() + 1, words.end());  // without the program
  }
  return found;
}

TEST(Liesmich, ExampleTrackBuildsAndUpdatesAsPrinted) {
  const std::vector<std::string> lines = liesmich_lines();
  test_support::GameDir dir({}, 0);  // the working directory: the game folder
  dir.write("meinkurs.txt", indented_block_after(lines, "zum Beispiel meinkurs.txt:"));
  test_support::write_solid_picture("meinkurs.png", 1150, 950, 60, 130, 50);

  const std::vector<std::vector<std::string>> builds = commands(lines, "kurvenjagd-track build");
  ASSERT_EQ(builds.size(), 2u);
  std::ostringstream out, err;
  ASSERT_EQ(trackkit::run_command(builds[0], out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");                                                      // no warning either
  EXPECT_EQ(dir.read("maps/maps.txt"), "1\r\n39\r\nmeinkurs\r\nMein Kurs\r\n");  // open at once
  for (const std::vector<std::string>& command : commands(lines, "kurvenjagd-track picture"))
    if (command[1] == "maps/meinkurs") {
      EXPECT_EQ(trackkit::run_command(command, out, err), 0) << err.str();
    }
  ASSERT_EQ(trackkit::run_command({"check", "maps"}, out, err), 0) << out.str();

  std::ostringstream updated;
  ASSERT_EQ(trackkit::run_command(builds[1], updated, err), 0) << err.str();
  EXPECT_NE(updated.str().find("updated \"Mein Kurs\" in maps"), std::string::npos) << updated.str();
  EXPECT_EQ(dir.read("maps/maps.txt"), "1\r\n39\r\nmeinkurs\r\nMein Kurs\r\n");
}

}  // namespace
