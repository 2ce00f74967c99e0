// FRONT.BMP: the card face backgrounds, one style per row.
#pragma once

#include <QImage>

namespace datagen {

QImage makeFaceSheet(int scale);

}  // namespace datagen
