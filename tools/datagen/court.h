// IMGCARD.BMP: the jack, queen and king pictures (one for all suits).
#pragma once

#include <QImage>

namespace datagen {

QImage makeCourtSheet(int scale);

}  // namespace datagen
