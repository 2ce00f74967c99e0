/*
 * Holds Qt's messages back while the display platform starts, and replaces a fatal one by a single
 * line and an exit. PlatformStartWatch installs WatchStart as the message handler, and Started
 * puts the previous handler back and replays what was held. Both work on the file's static state,
 * so only one watch may exist at a time.
 */
#include "qt/platform_start.h"

#include <dirent.h>
#include <unistd.h>

#include <QByteArray>
#include <QLibraryInfo>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/leak_check.h"

namespace vesk {

namespace {

constexpr int kNoWindowStatus = 1;

struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

// Qt's message handler is a plain function: its state lives here, for the one start-up.
DisplayEnvironment startEnv;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* held = nullptr;

// A null list gives no parts. An empty part between colons is kept but one at the end is dropped:
// "/a::/b:" gives "/a", "" and "/b".
std::vector<std::string> Split(const char* list) {
    std::vector<std::string> parts;
    std::string part;
    for (const char* c = list; c && *c; ++c) {
        if (*c == ':') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// A folder that cannot be opened counts as one without the plugin.
bool HoldsWaylandPlugin(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        if (std::string(entry->d_name).rfind("libqwayland", 0) == 0) found = true;
    }
    closedir(dir);
    return found;
}

void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt aborts once the handler returns from a fatal message, so the program has to leave from in
    // here. The held messages are never printed then.
    if (type == QtFatalMsg) {
        const std::string line = NoWindowMessage(startEnv, WaylandPluginInstalled());
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        CheckForLeaksAtTheEnd();
        _exit(kNoWindowStatus);
    }
    // The context is valid only during this call, so its category is copied; file, line and
    // function are not kept.
    if (held) held->push_back({type, context.category ? context.category : "", text});
}

}  // namespace

bool WaylandPluginInstalled() {
    // Where Qt looks: the folders named for platform plugins, then each plugin folder's
    // "platforms" (those named by QT_PLUGIN_PATH, then Qt's own).
    std::vector<std::string> folders = Split(std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const std::string& folder : Split(std::getenv("QT_PLUGIN_PATH"))) {
        folders.push_back(folder + "/platforms");
    }
    const QByteArray own = QLibraryInfo::path(QLibraryInfo::PluginsPath).toLocal8Bit();
    folders.push_back(own.toStdString() + "/platforms");
    for (const std::string& folder : folders) {
        if (HoldsWaylandPlugin(folder)) return true;
    }
    return false;
}

PlatformStartWatch::PlatformStartWatch(const DisplayEnvironment& env) {
    startEnv = env;
    // The list and the environment are in place before the handler is installed, as a message may
    // come right after.
    held = new std::vector<HeldMessage>;
    previousHandler = qInstallMessageHandler(WatchStart);
}

PlatformStartWatch::~PlatformStartWatch() {
    Started();
}

void PlatformStartWatch::Started() {
    // The destructor calls this again after an explicit call; the null list makes the second one
    // do nothing.
    if (held == nullptr) return;
    // The old handler must be back before the replay, since qt_message_output hands each message
    // to whichever handler is installed.
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages = std::move(*held);
    delete held;
    held = nullptr;
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.Category.c_str());
        qt_message_output(m.Type, context, m.Text);
    }
}

}  // namespace vesk
