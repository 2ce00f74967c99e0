// vesk_datagen_preview DATA_DIR OUT_DIR: lays out cards, backs and a table
// from a generated data directory the way the game draws them, and saves
// enlarged PNGs for a close look.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "sheet_layout.h"

using namespace datagen;

namespace {

struct Sheets {
    QImage pips, signs, fronts, backs, court, goals, logo;
    std::vector<QImage> tables;
};

struct PipPos {
    int x, y;
    bool up;
};

std::vector<PipPos> pipLayout(int rank) {
    const std::vector<PipPos> four = {
        {14, 20, true}, {35, 20, true}, {14, 69, false}, {35, 69, false}};
    const std::vector<PipPos> nineCorners = {{10, 14, true},  {39, 14, true},  {10, 34, true},
                                             {39, 34, true},  {10, 54, false}, {39, 54, false},
                                             {10, 74, false}, {39, 74, false}};
    std::vector<PipPos> out;
    switch (rank) {
        case 1:
            return {{24, 44, true}};
        case 2:
            return {{24, 24, true}, {24, 64, false}};
        case 3:
            return {{24, 18, true}, {24, 44, true}, {24, 70, false}};
        case 4:
            return four;
        case 5:
            out = four;
            out.push_back({24, 44, true});
            return out;
        case 6:
            return {{14, 18, true}, {35, 18, true},  {14, 44, true},
                    {35, 44, true}, {14, 70, false}, {35, 70, false}};
        case 7:
            return {{14, 18, true},  {35, 18, true},  {14, 48, true}, {35, 48, true},
                    {14, 70, false}, {35, 70, false}, {24, 34, true}};
        case 8:
            return {{14, 14, true},  {35, 14, true},  {14, 34, true},  {35, 34, true},
                    {14, 54, false}, {35, 54, false}, {14, 74, false}, {35, 74, false}};
        case 9:
            out = nineCorners;
            out.push_back({24, 44, true});
            return out;
        case 10:
            out = nineCorners;
            out.push_back({24, 24, true});
            out.push_back({24, 64, false});
            return out;
        default:
            return {{14, 19, true}, {35, 70, false}};
    }
}

// target = (target AND mask) XOR image, as the game's painter does.
void drawSprite(QImage& target, const QImage& sheet, QRect image, QPoint maskAt, QPoint at) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint t(at.x() + x, at.y() + y);
            if (!target.rect().contains(t)) continue;
            const QRgb m = sheet.pixel(maskAt.x() + x, maskAt.y() + y);
            const QRgb i = sheet.pixel(image.x() + x, image.y() + y);
            target.setPixel(t, 0xFF000000u | ((target.pixel(t) & m) ^ i));
        }
    }
}

void drawCard(QImage& target, const Sheets& s, QPoint at, int suit, int rank, int face) {
    {
        QPainter p(&target);
        p.drawImage(at, s.fronts, QRect(0, face * kCardH, kCardW, kCardH));
        if (rank > 10) {
            p.drawImage(at + QPoint(kCourtX, kCourtY), s.court,
                        QRect((rank - 11) * kCourtW, 0, kCourtW, kCourtH));
        }
    }
    for (const PipPos& pip : pipLayout(rank)) {
        const int row = pip.up ? 0 : 1;
        drawSprite(target, s.pips, QRect(suit * kPipSize, row * kPipSize, kPipSize, kPipSize),
                   QPoint(suit * kPipSize, (row + 2) * kPipSize), at + QPoint(pip.x, pip.y));
    }
    const int band = colourGroup(suit) * kIndexBandH;
    const int x = (rank - 1) * kIndexSize;
    drawSprite(target, s.signs, QRect(x, band, kIndexSize, kIndexSize),
               QPoint(x, band + 2 * kIndexSize), at + QPoint(4, 4));
    drawSprite(target, s.signs, QRect(x, band + kIndexSize, kIndexSize, kIndexSize),
               QPoint(x, band + 3 * kIndexSize), at + QPoint(50, 88));
}

void tile(QImage& target, const QImage& t) {
    QPainter p(&target);
    for (int y = 0; y < target.height(); y += t.height()) {
        for (int x = 0; x < target.width(); x += t.width()) p.drawImage(x, y, t);
    }
}

void save(const QImage& img, int scale, const QString& path) {
    img.scaled(img.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path, "PNG");
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vesk_datagen_preview DATA_DIR OUT_DIR\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    const auto load = [&](const char* name) {
        return QImage(data.filePath(QLatin1String(name))).convertToFormat(QImage::Format_RGB32);
    };
    Sheets s{load("SORT.BMP"),    load("SIGN.BMP"), load("FRONT.BMP"), load("BACK.BMP"),
             load("IMGCARD.BMP"), load("GOAL.BMP"), load("LOGO.BMP"),  {}};
    for (int i = 1; data.exists(QStringLiteral("BG/BG%1.JPG").arg(i)); ++i) {
        s.tables.push_back(QImage(data.filePath(QStringLiteral("BG/BG%1.JPG").arg(i)))
                               .convertToFormat(QImage::Format_RGB32));
    }
    const QColor gap(70, 110, 80);

    // Every rank, each row one suit on its own face style.
    for (int half = 0; half < 2; ++half) {
        const int first = half == 0 ? 1 : 8;
        const int last = half == 0 ? 7 : 13;
        QImage sheet((last - first + 1) * (kCardW + 4) + 4, kSuitCount * (kCardH + 4) + 4,
                     QImage::Format_RGB32);
        sheet.fill(gap);
        for (int suit = 0; suit < kSuitCount; ++suit) {
            const int faces = s.fronts.height() / kCardH;
            for (int rank = first; rank <= last; ++rank) {
                drawCard(sheet, s,
                         QPoint(4 + (rank - first) * (kCardW + 4), 4 + suit * (kCardH + 4)), suit,
                         rank, suit % faces);
            }
        }
        save(sheet, 3, out.filePath(QStringLiteral("cards_%1.png").arg(half + 1)));
    }

    // Backs and empty-stock cells, then the foundation placeholders on each table.
    {
        const int backs = s.backs.height() / kCardH;
        QImage sheet(backs * (2 * kCardW + 8) + 4, 2 * kCardH + 12, QImage::Format_RGB32);
        sheet.fill(gap);
        if (!s.tables.empty()) tile(sheet, s.tables[0]);
        QPainter p(&sheet);
        for (int b = 0; b < backs; ++b) {
            p.drawImage(QPoint(4 + b * (2 * kCardW + 8), 4), s.backs,
                        QRect(0, b * kCardH, kBackSheetW, kCardH));
        }
        p.end();
        for (int k = 0; k < kSuitCount; ++k) {
            for (size_t t = 0; t < s.tables.size() && t < 2; ++t) {
                const QPoint at(4 + k * (2 * kCardW + 8) + static_cast<int>(t) * (kCardW + 4),
                                kCardH + 8);
                QPainter q(&sheet);
                q.drawImage(at, s.tables[t], QRect(0, 0, kCardW, kCardH));
                q.end();
                drawSprite(sheet, s.goals, QRect(k * kCardW, 0, kCardW, kCardH),
                           QPoint(k * kCardW, kCardH), at);
            }
        }
        save(sheet, 2, out.filePath(QStringLiteral("backs.png")));
    }

    // A table at 1:1 per background, as a player would see it.
    for (size_t t = 0; t < s.tables.size(); ++t) {
        QImage table(646, 486, QImage::Format_RGB32);
        tile(table, s.tables[t]);
        const int back = static_cast<int>(t) % (s.backs.height() / kCardH);
        const int face = static_cast<int>(t) % (s.fronts.height() / kCardH);
        QPainter p(&table);
        // Stock with a few edge strips, waste, and placeholders.
        for (int e = 3; e >= 1; --e) {
            p.drawImage(QPoint(10 + 2 * e + kCardW - kEdgeStrip, 10), s.backs,
                        QRect(kCardW - kEdgeStrip, back * kCardH, kEdgeStrip, kCardH));
        }
        p.drawImage(QPoint(10, 10), s.backs, QRect(0, back * kCardH, kCardW, kCardH));
        p.end();
        drawCard(table, s, QPoint(96, 10), 2, 12, face);
        for (int k = 0; k < kSuitCount; ++k) {
            drawSprite(table, s.goals, QRect(k * kCardW, 0, kCardW, kCardH),
                       QPoint(k * kCardW, kCardH), QPoint(300 + k * 86, 10));
        }
        // Tableau: face-down cards then a face-up run.
        for (int col = 0; col < 7; ++col) {
            const int x = 10 + col * 90;
            int y = 130;
            QPainter q(&table);
            for (int d = 0; d < col; ++d, y += 4) {
                q.drawImage(QPoint(x, y), s.backs, QRect(0, back * kCardH, kCardW, kCardH));
            }
            q.end();
            for (int f = 0; f < 1 + col % 3; ++f, y += 16) {
                const int rank = 13 - col - f;
                const int suit = (col + f) % 2 == 0 ? (col % 2 ? kSpades : kClubs)
                                                    : (col % 2 ? kHearts : kDiamonds);
                drawCard(table, s, QPoint(x, y), suit, rank, face);
            }
        }
        save(table, 1, out.filePath(QStringLiteral("table_%1.png").arg(t + 1)));
    }
    // Indices and pips on white, much enlarged, to judge single pixels.
    {
        QImage strip(kRankCount * 12 + 2, 4 * 12 + 2 * 17 + 2, QImage::Format_RGB32);
        strip.fill(Qt::white);
        for (int group = 0; group < 2; ++group) {
            for (int turn = 0; turn < 2; ++turn) {
                for (int rank = 1; rank <= kRankCount; ++rank) {
                    const int x = (rank - 1) * kIndexSize;
                    const int y = group * kIndexBandH + turn * kIndexSize;
                    drawSprite(strip, s.signs, QRect(x, y, kIndexSize, kIndexSize),
                               QPoint(x, y + 2 * kIndexSize),
                               QPoint(2 + (rank - 1) * 12, 2 + (group * 2 + turn) * 12));
                }
            }
        }
        for (int turn = 0; turn < 2; ++turn) {
            for (int suit = 0; suit < kSuitCount; ++suit) {
                drawSprite(strip, s.pips,
                           QRect(suit * kPipSize, turn * kPipSize, kPipSize, kPipSize),
                           QPoint(suit * kPipSize, (turn + 2) * kPipSize),
                           QPoint(2 + suit * 17, 2 + 48 + turn * 17));
            }
        }
        save(strip, 8, out.filePath(QStringLiteral("glyphs.png")));
    }
    save(s.logo, 2, out.filePath(QStringLiteral("logo.png")));
    return 0;
}
