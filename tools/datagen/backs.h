// BACK.BMP: card backs, each with its empty-stock cell beside it.
#pragma once

#include <QImage>

namespace datagen {

QImage makeBackSheet(int scale);

}  // namespace datagen
