// The application icon: two fanned cards in the style of the card sheets.
#pragma once

#include <QImage>
#include <vector>

namespace datagen {

// The sizes of the icon theme's fixed-size folders that the game installs.
inline const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon drawn for a square of `size` pixels, on a transparent background.
QImage makeIcon(int size);

}  // namespace datagen
