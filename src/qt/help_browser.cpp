#include "qt/help_browser.h"

#include <QByteArray>
#include <QKeySequence>
#include <QShortcut>
#include <QUrl>
#include <algorithm>

#include "qt/data_files.h"

namespace vesk {

HelpBrowser::HelpBrowser() {
    setObjectName("HelpWindow");
    setOpenExternalLinks(true);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void HelpBrowser::ShowPage(const std::string& file) {
    const size_t slash = file.find_last_of('/');
    folder_ = slash == std::string::npos ? "." : file.substr(0, slash);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // A relative address: the page and the links from it are loaded by loadResource.
    setSource(QUrl(QString::fromUtf8(name.c_str())));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Only plain names of the help folder; anything else is the browser's own business.
    const QString page = name.path();
    if (!name.isRelative() || page.isEmpty() || page.contains('/')) {
        return QTextBrowser::loadResource(type, name);
    }
    const auto bytes = ReadDataFile(folder_ + "/" + page.toStdString());
    if (!bytes) return {};
    return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<qsizetype>(bytes->size()));
}

namespace {

// `start` moved so that a span of `length` from it lies within [low, high), or starts at `low`
// where it is longer than that.
int KeptWithin(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

QRect HelpWindowFrame(const QRect& game, const QRect& available, QSize wanted, int minimumWidth,
                      const QMargins& frame) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int height = wanted.height() + frameHeight;
    const int top = KeptWithin(game.top(), height, available.top(), available.bottom() + 1);
    const int roomRight = available.right() - game.right();
    const int roomLeft = game.left() - available.left();
    for (const bool right : {true, false}) {
        const int room = right ? roomRight : roomLeft;
        const int width = std::min(wanted.width() + frameWidth, room);
        if (width < minimumWidth + frameWidth) continue;
        const int left = right ? game.right() + 1 : game.left() - width;
        return QRect(left, top, width, height);
    }
    const int width = wanted.width() + frameWidth;
    const QPoint centre = game.center();
    return QRect(
        KeptWithin(centre.x() - (width - 1) / 2, width, available.left(), available.right() + 1),
        KeptWithin(centre.y() - (height - 1) / 2, height, available.top(), available.bottom() + 1),
        width, height);
}

}  // namespace vesk
