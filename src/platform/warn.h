#pragma once
// A problem the game gets past, told to whoever started it from a terminal.
#include <string>

namespace platform {

// Writes "Kurvenjagd: " and the message as one line on standard error.
void warn(const std::string& message);

}  // namespace platform
