// SIGN.BMP: the rank indices printed in the card corners.
#pragma once

#include <QImage>

namespace datagen {

// At scale 1 the hand-made pixel glyphs; at a finer scale the same ranks drawn as vector
// outlines, each fitted to the box its hand-made glyph fills.
QImage makeIndexSheet(int scale);

}  // namespace datagen
