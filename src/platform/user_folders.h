#pragma once
// The user's own folders, found by the XDG base-directory rules. Paths are the bytes the system
// gives: a folder name that is not valid UTF-8 stays exactly as it is.
#include <string>
#include <vector>

namespace vesk {

// The home folder: $HOME when it is an absolute path, otherwise the one in the user's account
// entry (as when the game is started with an empty environment). Empty when neither gives one.
std::string HomeFolder();

// The folder of the user's settings: $XDG_CONFIG_HOME when it is an absolute path (a relative
// one is ignored, as the rules ask), otherwise ".config" in the home folder. No trailing '/'.
// Empty when there is no home folder.
std::string UserConfigFolder();

// The folders where programs' shared data such as icons are installed, the user's first:
// $XDG_DATA_HOME (else ".local/share" in the home folder), then each of $XDG_DATA_DIRS (else
// /usr/local/share and /usr/share). Relative paths are left out. No trailing '/'.
std::vector<std::string> DataFolders();

}  // namespace vesk
