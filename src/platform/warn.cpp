/*
 * Reports a problem the program can get past on standard error, prefixed with the program's name.
 */
#include "platform/warn.h"

#include <cstdio>

namespace platform {

void warn(const std::string& message) { std::fprintf(stderr, "Kurvenjagd: %s\n", message.c_str()); }

}  // namespace platform
