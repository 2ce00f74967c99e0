// SORT.BMP: the suit pips.
#pragma once

#include <QImage>

#include "raster.h"

namespace datagen {

QImage makePipSheet();

// The upright sprite of one suit as image and mask.
Sprite makePip(int suit);

}  // namespace datagen
