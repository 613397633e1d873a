#pragma once
// Text files as the game reads and writes them: bytes as stored, one byte per 16-bit
// code unit (ISO 8859-1), no line-end translation. A relative path names a file in the
// current game folder (game_folder.h), and messages name it as given.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Reads the line that starts at `pos` and moves `pos` past its end. A line ends at LF,
// at a zero byte or at the end of the data; CR bytes are dropped wherever they stand.
// At the end of the data it returns the empty text, however often it is asked.
std::u16string read_line(std::string_view bytes, std::size_t& pos);

// The bytes of one written line: the low byte of each code unit, then CR LF.
std::string line_bytes(std::u16string_view text);

// The most bytes each kind of file may have. Files come from other players: a huge or
// endless file must end in a message, not in a game that runs out of memory.
constexpr std::uintmax_t kLargestTextFile = std::uintmax_t(4) << 20;   // maps.txt, data.txt
constexpr std::uintmax_t kLargestFontFile = std::uintmax_t(32) << 20;  // a TrueType font
// Pictures: see largest_picture_file in pictures.h.

// The whole file's bytes. Only a regular file is read (a pipe, device or folder would
// block or never end), and only when it has at most `largest` bytes. Throws FileError
// naming the problem ("file not found", "is a pipe, a device or a folder, not a file", ...).
std::string read_file(const std::string& path, std::uintmax_t largest);

// A text file opened for reading: the whole file is read at opening, so the end test
// compares the read position with the size found then.
class ReadStream {
 public:
  static ReadStream open(const std::string& path) {  // throws FileError
    return ReadStream(read_file(path, kLargestTextFile));
  }
  std::u16string read_line() { return platform::read_line(bytes_, pos_); }
  bool at_end() const { return pos_ >= bytes_.size(); }

 private:
  explicit ReadStream(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
  std::size_t pos_ = 0;
};

// Replaces a file as a whole: the bytes go to a new temporary file in the same folder
// (created exclusively, so it is never an existing file or a link), which is flushed to
// disk and renamed over `path`, keeping the old file's permissions. `path` must be a
// regular file or missing: a link or anything else there is left alone. On any failure
// the old file stays exactly as it was and WriteError says why.
void replace_file(const std::string& path, std::string_view bytes);

// replace_file for a file written in pieces (a trace that grows as a race runs): the
// pieces go to the temporary file, and finish() renames it over `path`. Dropped before
// finish() or after a failure, it removes the temporary file and leaves `path` as it was.
// Every step throws WriteError.
class ReplacingFile {
 public:
  explicit ReplacingFile(std::string path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  void write(std::string_view bytes);
  void finish();

 private:
  struct Temporary;
  [[noreturn]] void give_up(int error);

  std::string path_;
  std::unique_ptr<Temporary> temporary_;
};

// Throws WriteError when `path`, with every link followed, does not lie inside `folder`:
// a track folder shared as an archive can be a link to anywhere.
void check_inside(const std::string& path, const std::string& folder);

bool file_exists(const std::string& path);

// Tells the system that the file will be read soon, so that it fetches the file from the
// disk while other work goes on: asked for many files at once, it fetches them side by
// side instead of one after the other as they are read. A file that cannot be opened is
// left to the read to report.
void expect_read(const std::string& path);

// The folder that holds `path`, as a full path for messages ("/home/anna/Kurvenjagd/maps/oval").
std::string full_folder_of(const std::string& path);

}  // namespace platform
