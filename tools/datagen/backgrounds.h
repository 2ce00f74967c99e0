// BG/BG*.JPG: seamless table tiles.
#pragma once

#include <QImage>
#include <vector>

namespace datagen {

// Green felt, blue felt, dark wood, slate, burgundy damask, in that order.
std::vector<QImage> makeBackgrounds();

}  // namespace datagen
