#pragma once
// The command line of the tools as UTF-8 text. Windows hands a program's arguments over in
// the ANSI code page (so "Über" arrives as one byte 0xDC, not as UTF-8) and its console
// shows output in the OEM code page; elsewhere both already are UTF-8.
#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> utf8_arguments(int argc, char** argv);

// Makes the console, if there is one, show the program's UTF-8 output as such.
void use_utf8_console();

}  // namespace platform
