// The words of the help pages, one function per language. Bodies are HTML
// fragments in UTF-8.
#pragma once

namespace datagen {

struct HelpText {
    const char* title;
    const char* body;
};

HelpText helpEnglish();
HelpText helpGerman();
HelpText helpNorwegian();

}  // namespace datagen
