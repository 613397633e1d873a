#include "platform/utf8_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// Names a Western code page has (ü), has not (Ł, ő) and no single-byte one has (東京): each
// must be stored under its own name and be found again by the UTF-8 text it was given as.
TEST(Utf8PathTest, FilesUnderNamesBeyondTheCodePageAreStoredAndFoundByTheirOwnName) {
  const test_support::TempFolder temp;
  for (const std::u8string name : {u8"Spiele Jürgen", u8"Łódź Győr", u8"東京 コース"}) {
    SCOPED_TRACE(bytes_of(name));
    const std::string folder = temp.file(bytes_of(name));
    fs::create_directory(utf8_path(folder));
    const std::string file = folder + "/data.txt";
    replace_file(file, "3\r\n");

    EXPECT_EQ(read_file(file, kLargestTextFile), "3\r\n");
    EXPECT_TRUE(file_exists(file));
    EXPECT_EQ(full_folder_of(file), folder);
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp.folder()))
      names.push_back(entry.path().filename());
    EXPECT_NE(std::find(names.begin(), names.end(), fs::path(name)), names.end()) << "not stored under its name";
  }
}

TEST(Utf8PathTest, BytesThatAreNoUtf8NameAMissingFile) {
  const test_support::TempFolder temp;
  try {
    read_file(temp.file("\xff\xfe kurs.txt"), kLargestTextFile);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.problem(), "file not found");
  }
}

}  // namespace
}  // namespace platform
