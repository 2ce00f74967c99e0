// SIGN.BMP: the rank indices printed in the card corners.
#pragma once

#include <QImage>

namespace datagen {

QImage makeIndexSheet();

}  // namespace datagen
