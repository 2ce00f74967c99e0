/*
 * Sorts the arguments into one of three requests and builds the two texts. ReadCommandLine prints
 * nothing and changes no argument, so the caller still has the whole list to pass on.
 */
#include "shell/command_line.h"

#include <cstring>

#include "version.h"

namespace vesk {

CommandLineRequest ReadCommandLine(int argc, const char* const argv[]) {
    // Starts past the program's name, and stops at a null entry as well as at argc because strcmp
    // needs a real string.
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const char* arg = argv[i];
        // "vesksol -- --help" therefore plays: nothing after the marker is looked at.
        if (std::strcmp(arg, "--") == 0) break;
        if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            return CommandLineRequest::Help;
        }
        if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "--version") == 0) {
            return CommandLineRequest::Version;
        }
    }
    return CommandLineRequest::Play;
}

std::string CommandLineHelpText() {
    // VESK_NAME has to be a string literal, as it is joined to its neighbours at compile time.
    return "Usage: vesksol [OPTION]... [QT-OPTION]...\n" VESK_NAME
           ", a Klondike patience game: opens its window and deals.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Qt's own options are taken as well, among them -platform NAME (xcb for X11,\n"
           "wayland), -display DISPLAY and -style STYLE. Other arguments are ignored.\n"
           "\n"
           "The manual page vesksol(6) tells more.\n";
}

std::string CommandLineVersionText() {
    return "vesksol (" VESK_NAME ") " VESK_VERSION
           "\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://www.gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace vesk
