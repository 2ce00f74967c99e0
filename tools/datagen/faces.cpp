/*
 * Paints plain card faces from a small style table, stacked in one column: makeFaceSheet fills
 * each cell with the style's paper colour and then draws the border over it. The table's order is
 * the row order of the sheet, and its length sets the height.
 */
#include "faces.h"

#include <array>

#include "card_frame.h"
#include "render/picture.h"

namespace datagen {
namespace {

struct FaceStyle {
    QColor paper;
    QColor border;
};

// White, ivory, pale blue, pale green.
const std::array<FaceStyle, 4> kFaceStyles = {{
    {QColor(255, 255, 255), QColor(52, 52, 60)},
    {QColor(253, 248, 232), QColor(78, 66, 52)},
    {QColor(236, 243, 252), QColor(44, 58, 86)},
    {QColor(238, 247, 236), QColor(44, 70, 52)},
}};

}  // namespace

QImage makeFaceSheet() {
    using vesk::CardHeight;
    const int styles = static_cast<int>(kFaceStyles.size());
    QImage sheet(vesk::FrontsSheet.Width, styles * CardHeight, QImage::Format_RGB32);
    for (int row = 0; row < styles; ++row) {
        const FaceStyle& style = kFaceStyles[row];
        const QRect cell(0, row * CardHeight, vesk::CardWidth, CardHeight);
        // QRect's bottom() and right() are inclusive, hence <= here.
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                sheet.setPixel(x, y, style.paper.rgb());
            }
        }
        drawCardOutline(sheet, cell, style.border);
    }
    return sheet;
}

}  // namespace datagen
