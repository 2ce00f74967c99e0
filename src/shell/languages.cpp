/*
 * Finds a language by comparing text along the Languages table; the result points into that
 * constant table and is never to be freed.
 */
#include "shell/languages.h"

namespace vesk {

const Language* LanguageOfCode(const std::string& code) {
    for (const Language& language : Languages) {
        if (code == language.Code) return &language;
    }
    return nullptr;
}

const Language* LanguageOfMenuItem(const std::string& item) {
    for (const Language& language : Languages) {
        if (item == language.MenuItem) return &language;
    }
    return nullptr;
}

}  // namespace vesk
