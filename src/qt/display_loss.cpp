#include "qt/display_loss.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <thread>

#include "game.h"
#include "platform/display_platform.h"
#include "qt/program_end.h"
#include "qt/qt_toolkit.h"

namespace vesk {

namespace {

// The longest the main thread may take to come to the end: the longest it is away from its
// events is the win's fanfare, played to its end (3.2 s).
constexpr std::chrono::seconds kMainThreadGrace{5};

// Qt's message handler is a plain function: the watch's state lives here.
std::atomic<Game*> watchedGame{nullptr};
QtToolkit* watchedToolkit = nullptr;
QtMessageHandler previousHandler = nullptr;
bool ending = false;  // main thread only

bool OnMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// On the main thread.
void EndWithoutTheDisplay() {
    Game* g = watchedGame.load();
    if (ending || g == nullptr) return;
    ending = true;
    watchedToolkit->DisplayLost();
    try {
        EndAsFileExit(*g);
    } catch (const ProgramEndRequest&) {
        // Only under a test's end hook: the program counts as ended.
    }
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    previousHandler(type, context, text);  // Qt's line is printed as before
    if (watchedGame.load() == nullptr || !IsDisplayLossMessage(text.toStdString())) return;
    if (OnMainThread()) {
        EndWithoutTheDisplay();
        return;
    }
    // Qt ends the program as soon as this returns: the main thread ends it first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), EndWithoutTheDisplay,
                              Qt::QueuedConnection);
    std::this_thread::sleep_for(kMainThreadGrace);
}

}  // namespace

DisplayLossWatch::DisplayLossWatch(Game& g, QtToolkit& tk) {
    watchedToolkit = &tk;
    ending = false;
    previousHandler = qInstallMessageHandler(WatchMessages);
    watchedGame = &g;
}

DisplayLossWatch::~DisplayLossWatch() {
    watchedGame = nullptr;
    qInstallMessageHandler(previousHandler);
    watchedToolkit = nullptr;
}

}  // namespace vesk
