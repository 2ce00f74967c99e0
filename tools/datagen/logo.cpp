/*
 * Paints the tile at four times its size, with the card pair and the text as vector shapes, then
 * averages it down and lays it over an opaque ground. The text is measured before anything is
 * placed, because the positions of the cards, name, rule and word all derive from its size.
 */
#include "logo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "art.h"
#include "raster.h"
#include "suit_shapes.h"

namespace datagen {
namespace {

constexpr int kLogoW = 224;
constexpr int kLogoH = 88;
constexpr int kLogoSuper = 4;

const QColor kGround(22, 70, 46);
const QColor kGold(226, 190, 104);
const QColor kShadow(10, 36, 22);

// A small card with one suit symbol, drawn at its centre, tilted by `angle`.
void miniCard(QPainter& p, QPointF centre, double angle, int suit) {
    // Save and restore keep the shift and tilt of one card from carrying over to the next card and
    // the text.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-11, -16, 22, 32);
    p.setPen(Qt::NoPen);
    // The pen is still off here, so the translucent shadow gets no outline.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(card.translated(1.2, 1.2), 2, 2);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(60, 60, 66), 0.8));
    p.drawRoundedRect(card, 2, 2);
    p.fillPath(suitPathAt(suit, QPointF(0, 0), 13.0), suitInk(suit));
    p.restore();
}

}  // namespace

QImage makeLogo() {
    const QImage hi = paintSupersampled(QSize(kLogoW, kLogoH), kLogoSuper, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, kLogoW, kLogoH), kGround);
        QFont title(QStringLiteral("DejaVu Serif"));
        title.setPixelSize(24);
        title.setBold(true);
        title.setItalic(true);
        title.setHintingPreference(QFont::PreferNoHinting);
        QFont sub(QStringLiteral("DejaVu Sans"));
        sub.setPixelSize(10);
        sub.setLetterSpacing(QFont::AbsoluteSpacing, 3.2);
        sub.setHintingPreference(QFont::PreferNoHinting);

        // Both texts are laid out at the origin only to be measured; their boxes start above the
        // baseline, so top() is negative.
        QPainterPath name;
        name.addText(QPointF(0, 0), title, QStringLiteral("Talvira"));
        QPainterPath word;
        word.addText(QPointF(0, 0), sub, QStringLiteral("SOLITAIRE"));
        const QRectF nameBox = name.boundingRect();
        const QRectF wordBox = word.boundingRect();

        // Cards on the left, then the name over a rule and the word, the
        // whole group centred in the tile.
        constexpr double kCardsW = 40.0;
        constexpr double kGap = 12.0;
        constexpr double kRuleGap = 4.0;
        const double textW = std::max(nameBox.width(), wordBox.width());
        // Name, gap 4, rule 1, gap 4, word: the fixed part adds 9 to the two text heights.
        const double textH = nameBox.height() + 2 * kRuleGap + 1.0 + wordBox.height();
        const double left = std::round((kLogoW - (kCardsW + kGap + textW)) / 2.0);
        const double top = std::round((kLogoH - textH) / 2.0);
        const double textX = left + kCardsW + kGap;
        // Cards are 22 wide, so untilted they span left to left+22 and left+18 to left+40, which
        // fills kCardsW; the hearts card, drawn second, covers the overlap.
        miniCard(p, QPointF(left + 11, kLogoH / 2.0 + 1), -14.0, kSpades);
        miniCard(p, QPointF(left + 29, kLogoH / 2.0 - 1), 10.0, kHearts);

        // Subtracting the box's own left and top puts the visible outline, not the text origin, at
        // the target; the narrower text is centred in textW.
        name.translate(textX + (textW - nameBox.width()) / 2 - nameBox.left(), top - nameBox.top());
        const double ruleY = top + nameBox.height() + kRuleGap + 0.5;
        word.translate(textX + (textW - wordBox.width()) / 2 - wordBox.left(),
                       ruleY + 0.5 + kRuleGap - wordBox.top());
        // Both shadows go down before either gold fill, so no shadow darkens a letter.
        p.fillPath(name.translated(1.0, 1.0), kShadow);
        p.fillPath(word.translated(1.0, 1.0), kShadow);
        p.fillPath(name, kGold);
        p.fillPath(word, mix(kGold, QColor(255, 255, 255), 0.3));
        p.setPen(QPen(kGold, 1.0));
        p.drawLine(QPointF(textX, ruleY), QPointF(textX + textW, ruleY));
    });
    QImage logo(kLogoW, kLogoH, QImage::Format_RGB32);
    logo.fill(kGround);
    drawOver(logo, reduce(hi, kLogoSuper), QPoint(0, 0));
    return logo;
}

}  // namespace datagen
