// Starts a program with the clock read just before: appends "exec NS" (CLOCK_MONOTONIC in
// nanoseconds, the clock present_clock writes) to LOG, then becomes the program, so the
// time from there to its first present includes the loader and everything before it.
//
//   timed_exec LOG PROGRAM [ARGUMENT...]
//
// A benchmark helper, not game code: Linux only.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: timed_exec LOG PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const int log = open(argv[1], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log < 0) {
    std::fprintf(stderr, "timed_exec: %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[48];
  const int length =
      std::snprintf(line, sizeof line, "exec %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  if (write(log, line, std::size_t(length)) != length) {
    std::fprintf(stderr, "timed_exec: %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  execv(argv[2], argv + 2);
  std::fprintf(stderr, "timed_exec: %s: %s\n", argv[2], std::strerror(errno));
  return 127;
}
