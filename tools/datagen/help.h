// help/*.html: the game's own help pages.
#pragma once

#include <QString>
#include <vector>

namespace datagen {

struct HelpPage {
    QString name;  // path inside the data directory
    QString html;
};

std::vector<HelpPage> makeHelpPages();

}  // namespace datagen
