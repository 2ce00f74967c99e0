// vesk_datagen: writes the game's default data directory (card sheets,
// backgrounds, logo, sounds and help pages) into the folder given on the
// command line. The output is the same, byte for byte, on every run.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "data_writer.h"

int main(int argc, char** argv) {
    // Fonts need a platform plugin; the generator never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vesk_datagen OUTPUT_DIR\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    datagen::DataWriter writer(args.at(1));
    const bool ok = writer.writeAll();
    for (const QString& error : writer.errors()) {
        std::fprintf(stderr, "vesk_datagen: %s\n", qPrintable(error));
    }
    if (!ok) return 1;
    std::printf("vesk_datagen: wrote %d files to %s in %lld ms\n", writer.fileCount(),
                qPrintable(QDir(args.at(1)).absolutePath()), timer.elapsed());
    return 0;
}
