// SORT.BMP: the suit pips.
#pragma once

#include <QImage>

#include "raster.h"

namespace datagen {

QImage makePipSheet(int scale);

// The upright sprite of one suit as image and mask, at a device scale.
Sprite makePip(int suit, int scale);

}  // namespace datagen
