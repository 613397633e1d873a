/*
 * Tests the file layer. read_line turns bytes into UTF-16 lines, one unit per byte, and line_bytes
 * turns a line back into bytes. ReadStream and read_file read whole files, and replace_file swaps
 * a file's whole content. The FilesTest fixture works in a fresh temporary folder and lists its
 * entries to show that no temporary file is left behind, while test_hooks makes the next write
 * fail at a chosen count.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"
#include "platform/game_folder.h"
#include "platform/test_hooks.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each case reads its lines in turn from one shared position. A lone CR is dropped rather than
// ending a line, and a zero byte ends a line like LF. Once the data is used up, every further read
// returns an empty line.
TEST(ReadLineTest, SplitsBytesIntoLinesOfOneUnitPerByte) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> lines;  // read one after another, past the end too
  };
  const std::vector<Case> cases = {
      {"LF", "ab\ncd", {u"ab", u"cd", u"", u""}},
      {"CR LF", "ab\r\ncd\r\n", {u"ab", u"cd", u"", u""}},
      {"lone CR inside a line", "a\rb\r\n\r", {u"ab", u"", u""}},
      {"zero byte ends a line", "ab\0cd\0\0"s, {u"ab", u"cd", u"", u""}},
      {"empty lines", "\n\nx", {u"", u"", u"x", u""}},
      {"bytes above 127 stay single", "\xc3\xa4\xff\x80\n", {u"\u00c3\u00a4\u00ff\u0080", u""}},
      {"empty data", "", {u"", u"", u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t pos = 0;
    for (const std::u16string& expected : c.lines) EXPECT_EQ(read_line(c.bytes, pos), expected);
    // The position stops at the data's size, even after the extra reads.
    EXPECT_EQ(pos, c.bytes.size());
  }
}

TEST(LineBytesTest, KeepsTheLowByteAndEndsWithCrLf) {
  // Each unit keeps only its low byte, so U+0141 becomes 0x41, the same byte as the leading A, and
  // U+0100 becomes a zero byte.
  EXPECT_EQ(line_bytes(u"A\u0141\u00e4\u0100"), "A\x41\xe4\0\r\n"s);
  EXPECT_EQ(line_bytes(u""), "\r\n");
}

class FilesTest : public testing::Test, protected test_support::TempFolder {
 protected:
  std::vector<std::string> folder_entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
    return names;
  }
};

using test_support::read_bytes;
using test_support::write_bytes;

// The last line has no line end and is still read. After it, at_end is true and read_line returns
// an empty line. An empty file is at its end as soon as it opens.
TEST_F(FilesTest, ReadStreamReadsTheWholeFileAsLines) {
  write_bytes(file("data.txt"), "3\r\nOval\n\xe4");
  ReadStream stream = ReadStream::open(file("data.txt"));
  std::vector<std::u16string> lines;
  while (!stream.at_end()) lines.push_back(stream.read_line());
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"3", u"Oval", u"\u00e4"}));
  EXPECT_EQ(stream.read_line(), u"");

  write_bytes(file("empty.txt"), "");
  EXPECT_TRUE(ReadStream::open(file("empty.txt")).at_end());
}

TEST_F(FilesTest, OpeningAMissingFileNamesThePath) {
  try {
    ReadStream::open(file("missing.txt"));
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), file("missing.txt"));
    EXPECT_EQ(error.problem(), "file not found");
  }
}

TEST_F(FilesTest, ReplaceFileReplacesOrCreatesTheWholeFile) {
  // The old content is longer than the new one, so this shows the file is replaced whole rather
  // than overwritten with an old tail left over.
  write_bytes(file("data.txt"), "a long old content\r\n");
  replace_file(file("data.txt"), "new\r\n");
  EXPECT_EQ(read_bytes(file("data.txt")), "new\r\n");

  // The zero byte shows the content is written by length, not up to the first zero.
  replace_file(file("fresh.txt"), "x\0y"s);
  EXPECT_EQ(read_bytes(file("fresh.txt")), "x\0y"s);
  EXPECT_EQ(folder_entries().size(), 2u) << "a temporary file was left behind";
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::string old_content = "first\r\nsecond\0third"s;
  // Failing at once, partway, and past the new content's length must each report a full disk. Each
  // must also keep the old bytes, zero included, and leave no file but data.txt.
  for (long fail_after : {0L, 4L, 1000L}) {
    SCOPED_TRACE(fail_after);
    write_bytes(file("data.txt"), old_content);
    test_hooks::fail_next_write_after(fail_after);
    try {
      replace_file(file("data.txt"), "new content that never lands\r\n");
      FAIL() << "no error";
    } catch (const WriteError& error) {
      EXPECT_EQ(error.path(), file("data.txt"));
      EXPECT_EQ(error.cause(), WriteError::Cause::kDiskFull);
      EXPECT_EQ(error.problem(), "cannot be written: the disk is full; the old file is kept");
    }
    EXPECT_EQ(read_bytes(file("data.txt")), old_content);
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"data.txt"});
  }
  replace_file(file("data.txt"), "after\r\n");  // the hook was used up
  EXPECT_EQ(read_bytes(file("data.txt")), "after\r\n");

  // Arming with 3 and then with -1 leaves the hook unarmed, so this save goes through.
  test_hooks::fail_next_write_after(3);
  test_hooks::fail_next_write_after(-1);
  replace_file(file("data.txt"), "disarmed\r\n");
  EXPECT_EQ(read_bytes(file("data.txt")), "disarmed\r\n");
}

TEST_F(FilesTest, ReplaceFileNeverWritesThroughWhatItFindsInTheFolder) {
  // A leftover or planted "data.txt.tmp" is neither written nor removed.
  write_bytes(file("data.txt"), "old\r\n");
  write_bytes(file("data.txt.tmp"), "someone else's");
  replace_file(file("data.txt"), "new\r\n");
  EXPECT_EQ(read_bytes(file("data.txt")), "new\r\n");
  EXPECT_EQ(read_bytes(file("data.txt.tmp")), "someone else's");

  // Where data.txt is a link, nothing is written, neither the link nor its target.
  std::error_code no_links;
  // Where links can't be made, the rest of the test is skipped.
  fs::create_symlink("target.txt", file("linked.txt"), no_links);
  if (no_links) GTEST_SKIP() << "no symbolic links here";
  write_bytes(file("target.txt"), "kept");
  try {
    replace_file(file("linked.txt"), "new");
    FAIL() << "written through a link";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.cause(), WriteError::Cause::kNotAFile);
  }
  EXPECT_TRUE(fs::is_symlink(file("linked.txt")));
  EXPECT_EQ(read_bytes(file("target.txt")), "kept");
}

TEST_F(FilesTest, ReplaceFileKeepsThePermissionsAndReadsOnlyRegularFiles) {
#ifndef _WIN32  // Windows refuses to replace a read-only file: the save then says so
  write_bytes(file("data.txt"), "old\r\n");
  // The read-only bits set here must survive the save. Masking with perms::all compares only the
  // permission bits.
  fs::permissions(file("data.txt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  replace_file(file("data.txt"), "new\r\n");
  EXPECT_EQ(read_bytes(file("data.txt")), "new\r\n");
  EXPECT_EQ(fs::status(file("data.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#endif

  fs::create_directory(file("folder"));
  // read_file refuses a folder. Its limit is the largest size allowed: 101 bytes read with limit
  // 101 and fail with limit 100.
  EXPECT_THROW(read_file(file("folder"), kLargestTextFile), FileError);
  write_bytes(file("big.txt"), std::string(101, 'x'));
  EXPECT_EQ(read_file(file("big.txt"), 101), std::string(101, 'x'));
  EXPECT_THROW(read_file(file("big.txt"), 100), FileError);
}

TEST_F(FilesTest, ReplaceFileInAMissingFolderFails) {
  // The save fails rather than creating the folder it needs.
  EXPECT_THROW(replace_file(file("no_such_folder/data.txt"), "x"), FileError);
  EXPECT_FALSE(fs::exists(file("no_such_folder")));
}

TEST_F(FilesTest, FileExistsOnlyForFiles) {
  write_bytes(file("data.txt"), "x");
  EXPECT_TRUE(file_exists(file("data.txt")));
  EXPECT_FALSE(file_exists(file("missing.txt")));
  EXPECT_FALSE(file_exists(file("")));
}

// A relative name is a file in the current game folder, for every file operation, and
// messages name it as given; an absolute path stays where it points.
TEST(GameFolderTest, RelativeNamesLieInTheCurrentGameFolder) {
  const test_support::TempFolder game, other;
  // Each folder gets its own maps/maps.txt content, so a read shows which folder a relative name
  // reached.
  for (const auto* folder : {&game, &other}) {
    fs::create_directory(folder->folder() / "maps");
    test_support::write_bytes(folder->folder() / "maps" / "maps.txt", folder == &game ? "game" : "other");
  }
  const UsingGameFolder in_game{GameFolder(game.folder())};
  EXPECT_EQ(read_file("maps/maps.txt", 100), "game");
  EXPECT_TRUE(file_exists("maps/maps.txt"));
  EXPECT_EQ(full_folder_of("maps/maps.txt"), (game.folder() / "maps").string());
  EXPECT_NO_THROW(check_inside("maps/maps.txt", "maps"));
  replace_file("maps/new.txt", "written");
  EXPECT_EQ(test_support::read_bytes(game.folder() / "maps" / "new.txt"), "written");
  EXPECT_EQ(read_file(other.file("maps/maps.txt"), 100), "other");
  try {
    read_file("maps/missing.txt", 100);
    ADD_FAILURE() << "a missing file was read";
  } catch (const FileError& error) {
    // The error names the file as the caller gave it, not its full path.
    EXPECT_EQ(error.path(), "maps/missing.txt");
  }
  {
    const UsingGameFolder in_other{GameFolder(other.folder())};
    EXPECT_EQ(read_file("maps/maps.txt", 100), "other");
  }
  EXPECT_EQ(read_file("maps/maps.txt", 100), "game");  // the one before is current again
}

}  // namespace
}  // namespace platform
