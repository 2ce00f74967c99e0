#include "card_frame.h"

#include <QPainter>

#include "raster.h"

namespace datagen {
namespace {

// The tone the corner pixels blend towards: a grey-green that sits well on any table.
const QColor kCornerBlend(96, 104, 96);

}  // namespace

void drawCardOutline(QImage& sheet, QRect cell, QColor border, int scale) {
    const int w = scale;  // one board pixel
    QPainter p(&sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(border);
    p.drawRect(cell.left(), cell.top(), cell.width(), w);
    p.drawRect(cell.left(), cell.bottom() + 1 - w, cell.width(), w);
    p.drawRect(cell.left(), cell.top(), w, cell.height());
    p.drawRect(cell.right() + 1 - w, cell.top(), w, cell.height());
    p.end();
    // The corner's device pixels nearer its tip than one board pixel: just the tip at scale 1.
    const QRgb corner = mix(border, kCornerBlend, 0.5).rgb();
    for (int j = 0; j < w; ++j) {
        for (int i = 0; i + j < w; ++i) {
            sheet.setPixel(cell.left() + i, cell.top() + j, corner);
            sheet.setPixel(cell.right() - i, cell.top() + j, corner);
            sheet.setPixel(cell.left() + i, cell.bottom() - j, corner);
            sheet.setPixel(cell.right() - i, cell.bottom() - j, corner);
        }
    }
}

}  // namespace datagen
