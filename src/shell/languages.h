#pragma once
// The game's three languages, each once: the code the settings store, the Options menu's item that
// chooses it, and its string table.
#include <array>
#include <string>

#include "shell/menu_names.h"
#include "shell/string_tables.h"

namespace vesk {

struct Language {
    const char* Code;
    const char* MenuItem;  // of the Options menu's Language menu
    Strings (*Table)();
};

inline constexpr std::array<Language, 3> Languages = {{
    {"EN", mnuOptionsLanguageEnglish, EnglishStrings},
    {"DE", mnuOptionsLanguageGerman, GermanStrings},
    {"NO", mnuOptionsLanguageNorwegian, NorwegianStrings},
}};
// The language of a first run, and of a stored code that is none of the above.
inline constexpr const char* kDefaultLanguage = "EN";

// The language of a code, matched exactly; nullptr for any other text.
const Language* LanguageOfCode(const std::string& code);
// The language a menu item chooses; nullptr for any other item.
const Language* LanguageOfMenuItem(const std::string& item);

}  // namespace vesk
