#pragma once
// The game's version, shown in its titles. The package, its metadata and its manual page take
// their version from this line too (packaging/CMakeLists.txt reads it).
#define VESK_VERSION "1.01"
