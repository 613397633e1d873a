#pragma once
// SIGTERM and SIGINT (Ctrl+C) for the programs that keep a temporary folder: while a
// DeferTermination lives they only raise a flag, which the headless platform turns into
// the termination request a window gets from SDL, so the program's loops end in their
// own time and its folders are removed on the way out. A handler itself may do no more
// than note the signal.
namespace platform {

// One at a time: it keeps the handling it replaces for its end.
class DeferTermination {
 public:
  DeferTermination();
  // Restores the handling from before; a signal noted meanwhile is then raised again, so
  // the program still ends by it, only after the unwinding behind this object.
  ~DeferTermination();
  DeferTermination(const DeferTermination&) = delete;
  DeferTermination& operator=(const DeferTermination&) = delete;
};

// True once SIGTERM or SIGINT came while a DeferTermination lived.
bool termination_signalled();

}  // namespace platform
