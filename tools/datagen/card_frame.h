// The outline every card cell shares: a one-pixel dark border whose corner
// pixels are softened so the card reads as very slightly rounded.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace datagen {

// Draws the outline around `cell` in `sheet`, a sheet for device scale
// `scale`: the border is one board pixel wide. The corner's outer device
// pixels get the border mixed halfway towards a grey-green that reads as a
// rounded corner on every table.
void drawCardOutline(QImage& sheet, QRect cell, QColor border, int scale = 1);

}  // namespace datagen
