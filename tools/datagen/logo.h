// LOGO.BMP: the name tile scrolled across the table in the attract screen.
#pragma once

#include <QImage>

namespace datagen {

QImage makeLogo(int scale);

}  // namespace datagen
