#pragma once
// The joined picture of an opened track folder, written beside it on a worker once the
// window shows it: encoding the largest track's takes longer than all the rest of the
// opening. Saving, the test drive and the ideal line read the file, so they wait for it.
#include <future>
#include <optional>
#include <string>

#include "editor/track_document.h"
#include "pictures/pictures.h"

namespace editor {

class PictureWrite {
 public:
  // `picture` stays alive and unchanged while this lives; nullptr: nothing to write (a
  // picture opened as it is).
  PictureWrite(TrackFiles files, const pictures::Pixels* picture);
  // Lets a write that runs end, so no picture is left half written; without a start, the
  // description goes, so an open that failed before leaves nothing behind.
  ~PictureWrite();
  PictureWrite(const PictureWrite&) = delete;
  PictureWrite& operator=(const PictureWrite&) = delete;

  void start();          // on a worker; once started, again does nothing
  bool writing() const;  // until its end is taken by failure() or wait()
  // Once the worker has ended in a failure, its message (naming the file); nothing before
  // and after. The description is taken back then (write_joined_picture).
  std::optional<std::string> failure();
  // Returns once the picture is on disk, written here when the worker failed or has not
  // started. Throws platform::FileError as write_joined_picture does.
  void wait();

 private:
  enum class State { kNothing, kWaiting, kRunning, kWritten, kFailed };
  void take_end();

  TrackFiles files_;
  const pictures::Pixels* picture_;
  State state_;
  std::future<void> running_;
  std::string problem_;
};

}  // namespace editor
