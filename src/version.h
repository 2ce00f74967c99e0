#pragma once
// The game's name and version, shown in its titles. The package, its metadata and its manual page
// take their version from the VESK_VERSION line too (packaging/CMakeLists.txt reads it).
#define VESK_NAME "Talvira Solitaire"
#define VESK_VERSION "1.01"
// The English title: the window's caption in English, and the status bar's in every language.
#define VESK_TITLE VESK_NAME " " VESK_VERSION
