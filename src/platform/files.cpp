/*
 * Reads and replaces the game's files, placing each name in the current game folder first. Reading
 * refuses anything but a regular file within a size limit, then reads to the file's real end.
 * Replacing goes through ReplacingFile: the constructor checks the target and creates a fresh
 * temporary beside it, write appends to the temporary, and finish flushes it, checks the target
 * again, renames it over the target and syncs the folder. Every failure removes the temporary and
 * throws a WriteError with a cause the game can explain, so the old file stays as it was.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "platform/file_error.h"
#include "platform/game_folder.h"
#include "platform/test_hooks.h"
#include "platform/utf8_path.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX  // libstdc++ defines it already
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// -1 means off. The next ReplacingFile for a file named data.txt takes the value and resets this
// to -1, so it acts once.
long fail_after_bytes = -1;  // for the next data.txt; see test_hooks::fail_next_write_after

using Cause = WriteError::Cause;

// Where a file the caller names lies: a relative name inside the current game folder.
std::string located(const std::string& path) { return utf8_string(GameFolder::current().path(utf8_path(path))); }

// Reports the bytes counted so far, which can be fewer than the whole file when growth was caught
// while reading.
[[noreturn]] void refuse_size(const std::string& path, std::uintmax_t size, std::uintmax_t largest) {
  throw FileError(path, std::to_string(size) + " bytes; this kind of file may have at most " + std::to_string(largest));
}

// ---- reading ----

#ifdef _WIN32
using Handle = int;  // a C runtime file descriptor
// Binary, so no CRLF translation happens; no-inherit keeps child processes from receiving the
// descriptor.
Handle open_for_reading(const std::string& path) {
  return _wopen(utf8_path(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
// Sets size only for a regular file; pipes, devices and folders give false.
bool is_regular(Handle file, std::uintmax_t& size) {
  struct _stat64 info {};
  if (_fstat64(file, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) return false;
  size = std::uintmax_t(info.st_size);
  return true;
}
long read_some(Handle file, char* to, unsigned count) { return _read(file, to, count); }
void close_file(Handle file) { _close(file); }
#else
using Handle = int;
// Without blocking: opening a pipe for reading would wait for a writer.
Handle open_for_reading(const std::string& path) { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
bool is_regular(Handle file, std::uintmax_t& size) {
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  size = std::uintmax_t(info.st_size);
  return true;
}
long read_some(Handle file, char* to, unsigned count) { return long(read(file, to, count)); }
void close_file(Handle file) { close(file); }
#endif

const char* const kNotAFile = "is a pipe, a device or a folder, not a file";

// Refuses up front when the measured size is over the limit, then reads to end of file. A file
// that grows while being read is caught by the running check: with largest 100, 90 bytes held and
// 20 more read, it refuses with 110.
std::string read_open_file(const std::string& path, Handle file, std::uintmax_t largest) {
  std::uintmax_t size = 0;
  if (!is_regular(file, size)) throw FileError(path, kNotAFile);
  if (size > largest) refuse_size(path, size, largest);
  std::string bytes;
  bytes.reserve(std::size_t(size));
  char chunk[65536];
  for (;;) {  // to the real end: the file may have grown since it was measured
    const long got = read_some(file, chunk, sizeof chunk);
    if (got < 0) throw FileError(path, "cannot be read");
    if (got == 0) return bytes;
    if (bytes.size() + std::size_t(got) > largest) refuse_size(path, bytes.size() + std::size_t(got), largest);
    bytes.append(chunk, std::size_t(got));
  }
}

// ---- writing ----

Cause cause_of(int error) {
  // Maps an errno value to a cause the game can explain. Anything unknown stays kOther, so its
  // strerror text is shown.
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return Cause::kDiskFull;
    case EACCES:
    case EPERM:
      return Cause::kNoPermission;
    case EROFS:
      return Cause::kReadOnlyDisk;
    default:
      return Cause::kOther;
  }
}

// Always throws. For example, a full disk gives "data.txt: cannot be written: the disk is full;
// the old file is kept", with the caller's path in front.
[[noreturn]] void refuse_write(const std::string& path, Cause cause, int error) {
  std::string why;
  switch (cause) {
    case Cause::kDiskFull:
      why = "the disk is full";
      break;
    case Cause::kNoPermission:
      why = "no permission to write in its folder";
      break;
    case Cause::kReadOnlyDisk:
      why = "its disk is read-only";
      break;
    case Cause::kNotAFile:
      why = "it is a link or no regular file";
      break;
    case Cause::kOutsideFolder:
      why = "it lies outside its folder";
      break;
    case Cause::kOther:
      // An error of 0 marks a refusal that has no system error behind it.
      why = error != 0 ? std::strerror(error) : "the disk refused the data";
      break;
  }
  throw WriteError(path, cause, "cannot be written: " + why + "; the old file is kept");
}

#ifdef _WIN32
using WriteHandle = HANDLE;
const WriteHandle kNoFile = INVALID_HANDLE_VALUE;

// Turns Windows error codes into errno values, so cause_of and the EEXIST test in create_temporary
// work on both platforms. Unmapped codes become EIO.
int last_error() {
  switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    default:
      return EIO;
  }
}

// True for a missing file or a plain one: never a link, junction or folder.
bool regular_or_missing(const std::string& path, unsigned& mode) {
  const DWORD attributes = GetFileAttributesW(utf8_path(path).c_str());
  mode = 0;
  // Only ERROR_FILE_NOT_FOUND counts as missing; any other failure refuses the path. The mode
  // stays 0, and create_new ignores it here.
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  return (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// Share mode 0 keeps anyone else from opening the temporary while it is written.
WriteHandle create_new(const std::string& path, unsigned) {
  // CREATE_NEW fails on any existing name; the reparse flag keeps a link from being followed.
  return CreateFileW(utf8_path(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool write_all(WriteHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD wrote = 0;
    // WriteFile takes a DWORD count, so the data goes out in pieces of at most 1 MiB.
    const DWORD count = DWORD(std::min<std::size_t>(bytes.size(), 1 << 20));
    if (!WriteFile(file, bytes.data(), count, &wrote, nullptr)) return false;
    bytes.remove_prefix(wrote);
  }
  return true;
}

bool flush_and_close(WriteHandle file) {
  // Closes even when the flush failed; success needs both.
  const bool flushed = FlushFileBuffers(file) != 0;
  return CloseHandle(file) != 0 && flushed;
}

bool rename_over(const std::string& from, const std::string& to) {
  return MoveFileExW(utf8_path(from).c_str(), utf8_path(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void sync_folder(const std::string&) {}  // MOVEFILE_WRITE_THROUGH has done it

void remove_file(const std::string& path) { DeleteFileW(utf8_path(path).c_str()); }
#else
using WriteHandle = int;
const WriteHandle kNoFile = -1;

int last_error() { return errno; }

// True for a missing file or a plain one (its permission bits in `mode`): never a link.
bool regular_or_missing(const std::string& path, unsigned& mode) {
  struct stat info {};
  // A missing target gives the new file 0644. Any lstat failure other than ENOENT refuses the
  // path.
  mode = 0644;
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  mode = unsigned(info.st_mode) & 07777u;
  return S_ISREG(info.st_mode);
}

WriteHandle create_new(const std::string& path, unsigned mode) {
  // Created 0600, so nobody else can read it before fchmod gives it the old file's mode. O_EXCL
  // makes a taken name fail with EEXIST.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The old file's permissions (also read-only ones), whatever the umask says.
  if (file >= 0 && fchmod(file, mode_t(mode)) != 0) {
    close(file);
    unlink(path.c_str());
    return kNoFile;
  }
  return file;
}

bool write_all(WriteHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = write(file, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    // A zero-byte write counts as failure, so the loop cannot spin.
    if (wrote <= 0) return false;
    bytes.remove_prefix(std::size_t(wrote));
  }
  return true;
}

bool flush_and_close(WriteHandle file) {
  const bool flushed = fsync(file) == 0;
  // Keeps fsync's errno across close, so the caller reports the flush failure.
  const int error = errno;
  const bool closed = close(file) == 0;
  if (!flushed) errno = error;
  return flushed && closed;
}

bool rename_over(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;  // atomic replacement on POSIX
}

// The rename lives in the folder: without this a power cut can bring the old file back.
void sync_folder(const std::string& path) {
  const std::string folder = utf8_path(path).parent_path().string();
  // A bare file name has an empty parent, meaning the current folder. A folder that cannot be
  // opened is skipped silently.
  const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  fsync(file);
  close(file);
}

void remove_file(const std::string& path) { unlink(path.c_str()); }
#endif

// A new file beside `path` that did not exist before: "data.txt.tmp", or "data.txt.tmp2"
// and on when a name is taken (a leftover, or something a shared archive brought along).
WriteHandle create_temporary(const std::string& path, unsigned mode, std::string& temp) {
  // Only EEXIST moves on to the next name. If .tmp and .tmp2 exist, .tmp3 is used. Any other
  // failure returns at once with last_error still set. After 100 taken names, EEXIST is reported
  // as kOther.
  for (int attempt = 1; attempt <= 100; ++attempt) {
    temp = path + ".tmp" + (attempt > 1 ? std::to_string(attempt) : "");
    const WriteHandle file = create_new(temp, mode);
    if (file != kNoFile || last_error() != EEXIST) return file;
  }
  return kNoFile;
}

}  // namespace

// Reads from pos up to a '\n' or a zero byte and drops each '\r'. Each byte becomes one char16_t
// of the same value, and pos ends past the terminator. From pos 0 in "ab\r\ncd" it gives "ab" with
// pos 4. An empty line and the end of input both give "", so callers test pos.
std::u16string read_line(std::string_view bytes, std::size_t& pos) {
  std::u16string line;
  while (pos < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[pos++]);
    if (byte == '\n' || byte == 0) break;
    if (byte != '\r') line.push_back(char16_t(byte));
  }
  return line;
}

// Keeps only the low byte of each unit and ends the line with CRLF, undoing read_line for units up
// to 0xff.
std::string line_bytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + 2);
  for (char16_t unit : text) bytes.push_back(char(unit & 0xff));
  bytes += "\r\n";
  return bytes;
}

void expect_read(const std::string& path) {
#ifdef _WIN32
  (void)path;  // Windows takes no such advice for a whole file
#else
  // Only a read-ahead hint: failures and non-regular files are ignored.
  const Handle file = open_for_reading(located(path));
  if (file < 0) return;
  std::uintmax_t size = 0;
  if (is_regular(file, size)) posix_fadvise(file, 0, 0, POSIX_FADV_WILLNEED);
  close_file(file);
#endif
}

std::string read_file(const std::string& path, std::uintmax_t largest) {
  const Handle file = open_for_reading(located(path));
  if (file < 0) {
    // Saved before is_directory, which may change errno.
    const int error = errno;
    std::error_code ignored;  // Windows opens no folder for reading, where Linux opens and refuses it
    // Windows refuses to open a folder at all, so this gives the same message Linux gets from
    // read_open_file.
    if (std::filesystem::is_directory(utf8_path(located(path)), ignored)) throw FileError(path, kNotAFile);
    throw FileError(path, error == ENOENT ? "file not found" : "cannot be read");
  }
  // Each path closes the file once. A failed allocation for a huge file becomes a FileError the
  // player can read.
  try {
    std::string bytes = read_open_file(path, file, largest);
    close_file(file);
    return bytes;
  } catch (const std::bad_alloc&) {
    close_file(file);
    throw FileError(path, "too large for the memory that is left");
  } catch (...) {
    close_file(file);
    throw;
  }
}

// The state of one replacement, owned by the ReplacingFile.
struct ReplacingFile::Temporary {
  std::string target;  // path_ located
  std::string path;
  WriteHandle file = kNoFile;  // kNoFile once renamed or given up
  unsigned mode = 0;           // the old file's permissions
  long fail_after = -1;        // see test_hooks::fail_next_write_after
};

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)), temporary_(std::make_unique<Temporary>()) {
  Temporary& temporary = *temporary_;
  temporary.target = located(path_);
  // Takes the test hook only for data.txt; exchange clears it for later files.
  if (utf8_path(path_).filename() == "data.txt") temporary.fail_after = std::exchange(fail_after_bytes, -1);
  // Checked before anything is created, so a refusal leaves nothing behind. This also records the
  // old permissions.
  if (!regular_or_missing(temporary.target, temporary.mode)) refuse_write(path_, Cause::kNotAFile, 0);
  temporary.file = create_temporary(temporary.target, temporary.mode, temporary.path);
  if (temporary.file == kNoFile) {
    const int error = last_error();
    refuse_write(path_, cause_of(error), error);
  }
}

ReplacingFile::~ReplacingFile() {
  // Without finish, for instance after an exception, the temporary is closed and deleted and the
  // target is untouched. After finish or give_up the handle is kNoFile, so nothing happens.
  if (temporary_->file == kNoFile) return;
  flush_and_close(temporary_->file);
  remove_file(temporary_->path);
}

void ReplacingFile::give_up(int error) {
  // Marks the handle gone before closing, so the destructor does not close it again. Always
  // throws.
  flush_and_close(std::exchange(temporary_->file, kNoFile));
  remove_file(temporary_->path);
  refuse_write(path_, cause_of(error), error);
}

void ReplacingFile::write(std::string_view bytes) {
  Temporary& temporary = *temporary_;
  // Writing after a failure or after finish refuses rather than touching a closed handle.
  if (temporary.file == kNoFile) refuse_write(path_, Cause::kOther, 0);
  if (temporary.fail_after >= 0) {  // the test hook: stops there, as a full disk would
    // With fail_after 10 and 25 bytes, 10 reach the temporary, then the write fails as a full disk
    // would.
    write_all(temporary.file, bytes.substr(0, std::min(bytes.size(), std::size_t(temporary.fail_after))));
    give_up(ENOSPC);
  }
  if (!write_all(temporary.file, bytes)) give_up(last_error());
}

void ReplacingFile::finish() {
  Temporary& temporary = *temporary_;
  if (temporary.file == kNoFile) refuse_write(path_, Cause::kOther, 0);
  // Data must be on disk before the rename, or a crash could leave a renamed but empty file.
  if (!flush_and_close(std::exchange(temporary.file, kNoFile))) {
    const int error = last_error();
    remove_file(temporary.path);
    refuse_write(path_, cause_of(error), error);
  }
  // Checked again just before the rename: it must still be the player's own file.
  if (!regular_or_missing(temporary.target, temporary.mode)) {
    remove_file(temporary.path);
    refuse_write(path_, Cause::kNotAFile, 0);
  }
  // A reader sees the old file or the new one whole.
  if (!rename_over(temporary.path, temporary.target)) {
    const int error = last_error();
    remove_file(temporary.path);
    refuse_write(path_, cause_of(error), error);
  }
  // Failures here are ignored: the file is already replaced.
  sync_folder(temporary.target);
}

void replace_file(const std::string& path, std::string_view bytes) {
  // If write throws, the destructor removes the temporary.
  ReplacingFile file(path);
  file.write(bytes);
  file.finish();
}

void check_inside(const std::string& path, const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The folder must exist, so canonical is used. The path may not exist yet, so it gets
  // weakly_canonical. Links are resolved in both.
  const fs::path real_folder = fs::canonical(utf8_path(located(folder)), error);
  const fs::path real_path = error ? fs::path() : fs::weakly_canonical(utf8_path(located(path)), error);
  // The folder must be a prefix of the path, with at least one more element. With folder
  // /g/tracks, /g/tracks/a.png passes, while /g/other/a.png and /g/tracks itself are refused. Any
  // resolving error refuses too.
  const auto [end, at] = std::mismatch(real_folder.begin(), real_folder.end(), real_path.begin(), real_path.end());
  if (error || end != real_folder.end() || at == real_path.end())
    throw WriteError(path, Cause::kOutsideFolder,
                     "lies outside " + folder + " (through a link); nothing is written there");
}

// Acts on the next ReplacingFile for data.txt only.
void test_hooks::fail_next_write_after(long bytes) { fail_after_bytes = bytes; }

std::string full_folder_of(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(utf8_path(located(path)), error);
  // The folder holding the located file, absolute and normalized. When absolute fails, the
  // caller's own path is used instead.
  return utf8_string((error ? utf8_path(path) : full).lexically_normal().parent_path());
}

bool file_exists(const std::string& path) {
  std::error_code ignored;
  // True only for a regular file, following links. Folders, missing files and errors give false.
  return std::filesystem::is_regular_file(utf8_path(located(path)), ignored);
}

}  // namespace platform
