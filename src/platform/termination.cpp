#include "platform/termination.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t noted_signal = 0;

extern "C" void note_signal(int signal) { noted_signal = signal; }

using Handler = void (*)(int);
Handler old_term = SIG_DFL, old_int = SIG_DFL;

// A signal ignored from the start (SIGINT of a job the shell runs in the background) stays ignored.
Handler catch_signal(int signal) {
  const Handler old = std::signal(signal, note_signal);
  if (old == SIG_IGN) std::signal(signal, SIG_IGN);
  return old == SIG_ERR ? SIG_DFL : old;
}

}  // namespace

DeferTermination::DeferTermination() {
  noted_signal = 0;
  old_term = catch_signal(SIGTERM);
  old_int = catch_signal(SIGINT);
}

DeferTermination::~DeferTermination() {
  std::signal(SIGTERM, old_term);
  std::signal(SIGINT, old_int);
  if (noted_signal != 0) std::raise(noted_signal);
}

bool termination_signalled() { return noted_signal != 0; }

}  // namespace platform
