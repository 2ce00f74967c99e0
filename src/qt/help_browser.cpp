#include "qt/help_browser.h"

#include <QByteArray>
#include <QUrl>

#include "qt/data_files.h"

namespace vesk {

HelpBrowser::HelpBrowser() {
    setObjectName("HelpWindow");
    setOpenExternalLinks(true);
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

}  // namespace vesk
