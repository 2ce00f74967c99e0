// The outline every card cell shares: a one-pixel dark border whose corner
// pixels are softened so the card reads as very slightly rounded.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace datagen {

// Draws the outline around `cell` in `sheet`. The corner pixels get the
// border mixed halfway towards a grey-green that reads as a rounded corner
// on every table.
void drawCardOutline(QImage& sheet, QRect cell, QColor border);

}  // namespace datagen
