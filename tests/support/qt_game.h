#pragma once
// The real program for window tests: the Qt toolkit and a game started through Main, with the
// settings in a temporary directory, message boxes answered from a script and the program's end
// counted instead of leaving the process. Stop() and Start() again is a restart of the program.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "platform/user_name.h"
#include "qt/board_widget.h"
#include "qt/main_window.h"
#include "qt/qt_toolkit.h"
#include "qt/settings_store.h"
#include "shell/startup.h"

namespace vesk::test {

class QtGame {
  public:
    QtGame() { qputenv("XDG_CONFIG_HOME", settingsDir_.path().toLocal8Bit()); }
    ~QtGame() { Stop(); }

    std::unique_ptr<QtToolkit> tk;
    std::unique_ptr<Game> g;
    std::vector<MessageRequest> prompts;
    std::deque<MsgResult> answers;
    int programEnds = 0;

    // Starts the program on `toolkit` (a QtToolkit when none is given) and waits until its
    // window is active. False when it did not come up.
    bool Start(std::unique_ptr<QtToolkit> toolkit = nullptr) {
        QtToolkit::messagePrompt = [this](QWidget*, const MessageRequest& request) {
            prompts.push_back(request);
            if (answers.empty()) {
                return request.Buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
            }
            const MsgResult answer = answers.front();
            answers.pop_front();
            return answer;
        };
        QtToolkit::endProgramHook = [this] { ++programEnds; };
        tk = toolkit ? std::move(toolkit) : std::make_unique<QtToolkit>();
        g = std::make_unique<Game>(*tk);
        tk->Attach(*g);
        if (!Main(*g) || !w() || !QTest::qWaitForWindowExposed(w())) return false;
        w()->activateWindow();
        return QTest::qWaitForWindowActive(w());
    }

    void Stop() {
        tk.reset();  // the window first: it refers to the game
        g.reset();
        QtToolkit::messagePrompt = nullptr;
        QtToolkit::endProgramHook = nullptr;
    }

    MainWindow* w() const { return tk ? tk->Window() : nullptr; }
    BoardWidget* board() const { return w()->Board(); }

    QString IniFile() const { return settingsDir_.path() + "/VeskSol/VeskSol.ini"; }
    QByteArray IniBytes() const {
        QFile file(IniFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Stores a setting of the current user, as an earlier run would have.
    void StoreSetting(const QString& key, const QString& value) {
        QSettings stored(IniFile(), QSettings::IniFormat);  // the desktop's own writer
        const QString group = QString::fromStdString(MakeSettingsSection(LoginName()));
        stored.setValue(group + "/" + key, value);
    }

    // A board point in the window's coordinates, for events sent to the window.
    QPoint OnWindow(int x, int y) const { return board()->mapTo(w(), QPoint(x, y)); }

    // What the screen shows of the board, read without asking the widget to paint.
    QImage ScreenBoard() const {
        const QRect r = board()->geometry();
        return w()
            ->screen()
            ->grabWindow(w()->winId(), r.x(), r.y(), r.width(), r.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A child of the window by its object name: a menu item's is its name (menu_names.h).
    template <class T>
    T* Find(const QString& name) const {
        return w()->findChild<T*>(name);
    }
    // The object name of item `index` of a menu control array.
    static QString ArrayItemName(const char* array, int index) {
        return QString::fromLatin1(array) + '_' + QString::number(index);
    }

    // Shows the Debug menu as a player does, by typing its phrase: its commands run only then.
    void RevealDebugMenu() {
        for (char c : QByteArray("reveal the tools")) QTest::keyClick(w()->windowHandle(), c);
    }

    // Opens a top-level menu as the user does, by clicking it in the menu bar. False when the
    // menu did not show.
    bool OpenTopMenu(const char* name) {
        QMenu* menu = Find<QMenu>(name);
        if (!menu) return false;
        QMenuBar* bar = w()->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        return QTest::qWaitFor([menu] { return menu->isVisible(); });
    }

  private:
    QTemporaryDir settingsDir_;
};

}  // namespace vesk::test
