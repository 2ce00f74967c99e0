#pragma once
// File-system look-ups the game needs: where the program lives, and finding data files whose
// names may differ from the expected ones in case only.
#include <string>

namespace vesk {

// The directory of the running executable (symlinks resolved), without a trailing '/'.
// Empty when it cannot be determined.
std::string ExecutableDirectory();

// Finds an existing file or directory whose path matches `path` component by component,
// ignoring case; an exact match of a component wins over a case-insensitive one. Returns the
// real path, or "" when nothing matches.
std::string ResolvePathCaseInsensitive(const std::string& path);

}  // namespace vesk
