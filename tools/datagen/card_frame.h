// The outline every card cell shares: a one-pixel dark border whose corner
// pixels are softened so the card reads as very slightly rounded.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace datagen {

// Draws the outline around `cell` in `sheet`. The corner pixels get the
// border mixed halfway towards `cornerBlend`.
void drawCardOutline(QImage& sheet, QRect cell, QColor border, QColor cornerBlend);

}  // namespace datagen
