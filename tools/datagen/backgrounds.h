// BG/BG*.JPG: seamless table tiles.
#pragma once

#include <QImage>
#include <vector>

namespace datagen {

// Green felt, blue felt, dark wood, slate, burgundy damask, in that order, at a device scale: the
// same textures sampled on a finer grid.
std::vector<QImage> makeBackgrounds(int scale);

}  // namespace datagen
