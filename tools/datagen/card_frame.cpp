#include "card_frame.h"

#include <QPainter>

#include "raster.h"

namespace datagen {
namespace {

// The tone the corner pixels blend towards: a grey-green that sits well on any table.
const QColor kCornerBlend(96, 104, 96);

}  // namespace

void drawCardOutline(QImage& sheet, QRect cell, QColor border) {
    QPainter p(&sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(border);
    p.drawRect(cell.left(), cell.top(), cell.width(), 1);
    p.drawRect(cell.left(), cell.bottom(), cell.width(), 1);
    p.drawRect(cell.left(), cell.top(), 1, cell.height());
    p.drawRect(cell.right(), cell.top(), 1, cell.height());
    p.end();
    const QRgb corner = mix(border, kCornerBlend, 0.5).rgb();
    sheet.setPixel(cell.topLeft(), corner);
    sheet.setPixel(cell.topRight(), corner);
    sheet.setPixel(cell.bottomLeft(), corner);
    sheet.setPixel(cell.bottomRight(), corner);
}

}  // namespace datagen
