// vesk_icongen: writes the application icon in every installed size as
// OUTPUT_DIR/hicolor/NxN/apps/vesksol.png.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "icon.h"

int main(int argc, char** argv) {
    // Must be set before the application object is built, which picks the platform; offscreen lets
    // this run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vesk_icongen OUTPUT_DIR\n");
        return 2;
    }
    for (int size : datagen::kIconSizes) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args.at(1)).arg(size);
        // mkpath also succeeds for an existing directory, so a rerun overwrites the icons; the
        // first failure ends the run.
        if (!QDir().mkpath(dir) || !datagen::makeIcon(size).save(dir + "/vesksol.png", "PNG")) {
            std::fprintf(stderr, "vesk_icongen: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
