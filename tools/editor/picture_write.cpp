/*
 * Runs a small state machine: kNothing without a picture, kWaiting until start launches the
 * worker, and kRunning until failure or wait takes its end as kWritten or kFailed. wait writes on
 * the calling thread when the worker failed or never started.
 */
#include "editor/picture_write.h"

#include <chrono>
#include <exception>
#include <utility>

#include "editor/opened_folder.h"

namespace editor {

PictureWrite::PictureWrite(TrackFiles files, const pictures::Pixels* picture)
    : files_(std::move(files)), picture_(picture), state_(picture ? State::kWaiting : State::kNothing) {}

PictureWrite::~PictureWrite() {
  if (state_ == State::kWaiting) take_back_description(files_);
  if (state_ == State::kRunning) running_.wait();
}

void PictureWrite::start() {
  if (state_ != State::kWaiting) return;
  running_ =
      std::async(std::launch::async, [files = files_, picture = picture_] { write_joined_picture(files, *picture); });
  state_ = State::kRunning;
}

bool PictureWrite::writing() const { return state_ == State::kWaiting || state_ == State::kRunning; }

std::optional<std::string> PictureWrite::failure() {
  if (state_ != State::kRunning || running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
  take_end();
  if (state_ == State::kFailed) return problem_;
  return {};
}

void PictureWrite::wait() {
  if (state_ == State::kRunning) take_end();
  if (state_ == State::kWritten || state_ == State::kNothing) return;
  // Marked failed first, so if the write throws, a later wait tries again instead of taking it as
  // written.
  state_ = State::kFailed;  // until it is written here
  write_joined_picture(files_, *picture_);
  state_ = State::kWritten;
}

void PictureWrite::take_end() {
  try {
    running_.get();
    state_ = State::kWritten;
  } catch (const std::exception& error) {
    problem_ = error.what();
    state_ = State::kFailed;
  }
}

}  // namespace editor
