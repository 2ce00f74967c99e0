#pragma once
// What the command line asks of the program before any window opens. --help and --version are
// answered on standard output without a display, as a desktop program does; every other argument
// goes on to the window toolkit, which takes the options it knows and leaves the rest alone.
#include <string>

namespace vesk {

enum class CommandLineRequest { Play, Help, Version };

// The first of -h/--help and -v/--version among the arguments (argv[1] on) decides; "--" ends
// the options. With neither, the game plays.
CommandLineRequest ReadCommandLine(int argc, const char* const argv[]);

// The texts printed for --help and --version, each ending in a line feed.
std::string CommandLineHelpText();
std::string CommandLineVersionText();

}  // namespace vesk
