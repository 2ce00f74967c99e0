#pragma once
// The complete string table of each language.
#include "shell/strings.h"

namespace vesk {

Strings EnglishStrings();
Strings GermanStrings();
Strings NorwegianStrings();

}  // namespace vesk
