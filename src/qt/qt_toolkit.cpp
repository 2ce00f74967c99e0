#include "qt/qt_toolkit.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>

#include "game.h"
#include "platform/display_platform.h"
#include "platform/leak_check.h"
#include "platform/paths.h"
#include "platform/user_name.h"
#include "qt/board_accessible.h"
#include "qt/board_widget.h"
#include "qt/data_files.h"
#include "qt/device_scale_watch.h"
#include "qt/game_menus.h"
#include "qt/help_browser.h"
#include "qt/layout_window.h"
#include "qt/main_window.h"
#include "qt/menu_press_watch.h"
#include "qt/program_end.h"
#include "qt/window_icon.h"
#include "shell/startup.h"
#include "shell/string_tables.h"

namespace vesk {

namespace {

constexpr int kHelpWidth = 640;
constexpr int kHelpHeight = 480;
constexpr int kHelpMinimumWidth = 480;  // narrower beside the game's window, it opens over it
constexpr int kDisplayLostStatus = 1;   // the session ended under the game, as Qt would say
constexpr uint64_t kSeedMix = 0x9E3779B97F4A7C15ull;  // spreads the counter over all bits

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.c_str());
}

}  // namespace

MessagePrompt QtToolkit::messagePrompt;
std::function<void()> QtToolkit::endProgramHook;

QtToolkit::QtToolkit() : sound_(ExecutableDirectory() + "/" + kSoundModuleFile) {}
QtToolkit::~QtToolkit() = default;

int QtToolkit::ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int QtToolkit::ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

void QtToolkit::LoadMainWindow(const MenuTree& menus) {
    // Start-up reads its first files right after building the window, the sheets with their
    // partners at a finer device scale (the window opens on the primary screen): read them
    // meanwhile.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int scale = DeviceScaleOf(screen ? screen->devicePixelRatio() : 1.0);
    PrefetchStartupFiles(prefetch_, MakeDataPath(ProgramDirectory()), scale);
    help_.reset();
    window_ = std::make_unique<MainWindow>(*game_, menus);
    new DeviceScaleWatch(*game_, *window_, *window_->Board());  // the window owns it
    if (OnXWayland(QGuiApplication::platformName())) MenuPressWatch::Watch(*window_);
}

void QtToolkit::MoveWindow(int left, int top, int width, int height) {
    if (!window_) return;
    window_->move(left, top);
    window_->setFixedSize(width, height);
}

void QtToolkit::SetWindowPosition(int left, int top) {
    if (!window_) return;
    // Where the compositor alone places windows, positions asked for are ignored; it moves the
    // window itself while the player drags the board (BoardWidget::HandOverWindowDrag).
    if (CompositorPlacesWindows(QGuiApplication::platformName().toStdString())) return;
    window_->move(left, top);
}

int QtToolkit::WindowLeft() {
    return WindowPosition().x();
}
int QtToolkit::WindowTop() {
    return WindowPosition().y();
}

QPoint QtToolkit::WindowPosition() const {
    if (!window_) return {};
    // Inside a pointer event, the position the event was seen at: a move asked for earlier may
    // not be on screen yet, and the event's point is relative to where the window really was.
    return window_->Board()->WindowPositionAtEvent().value_or(window_->pos());
}

int QtToolkit::WindowWidth() {
    return window_ ? window_->width() : 0;
}
int QtToolkit::ClientWidth() {
    return window_ ? window_->BoardSize().width() : 0;
}
int QtToolkit::ClientHeight() {
    return window_ ? window_->BoardSize().height() : 0;
}
double QtToolkit::DevicePixelRatio() {
    return window_ ? window_->devicePixelRatioF() : 1.0;
}

void QtToolkit::SetCaption(const std::string& caption) {
    if (window_) window_->setWindowTitle(FromUtf8(caption));
}

void QtToolkit::MinimizeWindow() {
    if (window_) window_->showMinimized();
}

void QtToolkit::ShowMainWindow() {
    prefetch_.Clear();  // start-up is over: whatever it did not ask for is not needed
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
    // The icon goes on every window of the game, once this one is on its way to the screen:
    // reading it costs the start-up nothing, and window managers take a later icon as well.
    QTimer::singleShot(0, window_.get(), [dataPath = DataPath()] {
        QApplication::setWindowIcon(GameWindowIcon(dataPath));
        // What reading the files and making the window's icon property took is freed: give it
        // back.
        malloc_trim(0);
    });
}

void QtToolkit::InvalidateWindowRect(int x, int y, int w, int h) {
    if (window_) window_->Board()->Mark(x, y, w, h);
}

void QtToolkit::UpdateWindow() {
    if (!window_) return;
    window_->Board()->ShowMarked();
    // What assistive technologies see of the board follows what the window shows.
    window_->Board()->Accessibility().Sync();
}

void QtToolkit::MenuItemChanged(const MenuItem& item) {
    if (window_) window_->Menus()->Change(item);
}

void QtToolkit::MenuItemAdded(const MenuItem& item) {
    if (window_) window_->Menus()->Add(item);
}

void QtToolkit::SetStatusPanelWidth(int panel, int width) {
    if (window_) window_->SetPanelWidth(panel, width);
}

int QtToolkit::StatusPanelWidth(int panel) {
    const QLabel* label = window_ ? window_->StatusPanel(panel) : nullptr;
    return label ? label->width() : 0;
}

void QtToolkit::SetStatusPanelText(int panel, const std::string& text) {
    if (QLabel* label = window_ ? window_->StatusPanel(panel) : nullptr) {
        label->setText(FromUtf8(text));
    }
}

void QtToolkit::SetTimerEnabled(bool enabled) {
    if (!window_) return;
    QTimer* timer = window_->ClockTimer();
    // Enabling a running timer leaves its rhythm alone.
    if (enabled && !timer->isActive()) timer->start();
    if (!enabled) timer->stop();
}

MsgResult QtToolkit::MessageBox(const std::string& text, const std::string& title,
                                MsgButtons buttons, MsgIcon icon, const YesNoCaptions& captions) {
    MessageRequest request;
    request.Text = FromUtf8(text);
    request.Title = title.empty() ? QString::fromUtf8(kApplicationTitle) : FromUtf8(title);
    request.Buttons = buttons;
    request.Icon = icon;
    request.YesText = FromUtf8(captions.Yes);
    request.NoText = FromUtf8(captions.No);
    UpdateWindow();  // the board as the handler left it stays in view behind the box
    QWidget* parent = window_ && window_->isVisible() ? window_.get() : nullptr;
    const MsgResult answer =
        messagePrompt ? messagePrompt(parent, request) : ShowMessageBox(parent, request);
    if (parent != nullptr) ReturnKeyboardFromBox();
    return answer;
}

std::string QtToolkit::DataPath() {
    if (game_ && !game_->shell.DataPath.empty()) return game_->shell.DataPath;
    return MakeDataPath(ProgramDirectory());
}

std::string QtToolkit::HelpFile() {
    const std::string dataPath = DataPath();
    std::string language = game_ ? game_->settings.Language : std::string();
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The page in the current language where there is one, else the English one.
    for (const std::string& name :
         {"help/index." + language + ".html", std::string("help/index.html")}) {
        const std::string found = ResolvePathCaseInsensitive(dataPath + name);
        if (!found.empty()) return found;
    }
    return {};
}

void QtToolkit::OpenHelp() {
    const std::string file = HelpFile();
    if (file.empty()) {
        MessageBox("The help file could not be found.", "", MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    if (!help_) help_ = std::make_unique<HelpBrowser>();
    const std::string title = game_ ? game_->shell.Text.HelpTitleText : std::string();
    help_->setWindowTitle(FromUtf8(title.empty() ? EnglishStrings().HelpTitleText : title));
    help_->ShowPage(file);
    // Opened anew, it comes beside the game's window, or over its middle; a help window already
    // open stays where the player put it.
    if (!help_->isVisible()) PlaceHelpWindow();
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void QtToolkit::PlaceHelpWindow() {
    if (!window_) {
        help_->resize(kHelpWidth, kHelpHeight);
        return;
    }
    const QRect game = window_->frameGeometry();
    const QScreen* screen = window_->screen();
    const QRect available = screen ? screen->availableGeometry() : game;
    // The window manager frames the help as it frames the game's window.
    const QMargins frame(
        window_->geometry().left() - game.left(), window_->geometry().top() - game.top(),
        game.right() - window_->geometry().right(), game.bottom() - window_->geometry().bottom());
    const QRect place =
        HelpWindowFrame(game, available, QSize(kHelpWidth, kHelpHeight), kHelpMinimumWidth, frame);
    help_->resize(place.size().shrunkBy(frame));
    // Moved before its native window is made, the position is the frame's (afterwards Qt knows
    // the frame).
    help_->move(place.topLeft());
    // A window of the game's: a compositor that places windows itself opens it over the game's.
    help_->winId();
    help_->windowHandle()->setTransientParent(window_->windowHandle());
}

void QtToolkit::ShowLayoutDialog(LayoutDialog& dialog) {
    UpdateWindow();
    {
        LayoutWindow window(dialog, window_.get());
        window.exec();
    }
    if (ended_) throw ProgramEndRequest{};
    ReturnKeyboardFromBox();
}

void QtToolkit::ReturnKeyboardFromBox() {
    // Window managers give the keyboard back to a closed box's owner. A bare X server gives it
    // to the root window instead, and Qt then sees no active window: the menu bar's access keys
    // and Ctrl+N would run nothing, and the other keys would reach the game only while the
    // pointer is over its window. So the game asks for the keyboard itself.
    QWidget* next = QApplication::activeModalWidget();
    if (next == nullptr) next = window_.get();
    if (next != nullptr && next->isVisible() && !next->isMinimized()) next->activateWindow();
}

void QtToolkit::ProcessEvents() {
    UpdateWindow();
    QCoreApplication::processEvents();
    // Once the program has ended under a test hook, the loop that asked unwinds instead of
    // running on: the real program would have left already.
    if (ended_) throw ProgramEndRequest{};
}

void QtToolkit::WaitForEvents(uint32_t maxMs) {
    UpdateWindow();
    // The timer is an event source that wakes the wait at the latest after maxMs.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(static_cast<int>(std::min<uint32_t>(maxMs, std::numeric_limits<int>::max())));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (ended_) throw ProgramEndRequest{};
}

void QtToolkit::SleepFor(uint32_t ms) {
    UpdateWindow();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t QtToolkit::TickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

uint64_t QtToolkit::ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanos =
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return nanos ^ (++seedCounter_ * kSeedMix);
}

std::string QtToolkit::ProgramDirectory() {
    return ExecutableDirectory();
}
std::string QtToolkit::UserName() {
    return LoginName();
}

bool QtToolkit::FileExists(const std::string& path) {
    const std::string found = ResolvePathCaseInsensitive(path);
    // The path's bytes as they are: a folder name need not be valid UTF-8.
    struct stat st {};
    return !found.empty() && stat(found.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> QtToolkit::ReadFileBytes(const std::string& path) {
    if (std::optional<std::vector<uint8_t>> ready = prefetch_.TakeFile(path)) return ready;
    return ReadDataFile(path);
}

DecodedPicture QtToolkit::DecodePicture(const std::string& path) {
    if (std::optional<DecodedPicture> ready = prefetch_.TakePicture(path)) return std::move(*ready);
    return DecodeDataPicture(path);
}

std::string QtToolkit::ReadSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& fallback) {
    return settings_.Read(app, section, key, fallback);
}

void QtToolkit::WriteSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) {
    settings_.Write(app, section, key, value);
    // The game writes all its settings in one go; the file is written once, after the handler.
    if (flushPending_) return;
    flushPending_ = true;
    QTimer::singleShot(0, &flushTimerOwner_, [this] {
        if (flushPending_) SaveSettingsFile();
    });
}

void QtToolkit::SaveSettingsFile() {
    flushPending_ = false;
    const std::string problem = settings_.Sync();
    if (problem.empty()) return;
    if (displayLost_) {
        std::fprintf(stderr, "vesksol: the settings could not be saved: %s\n", problem.c_str());
        return;
    }
    MessageBox("The settings could not be saved; the settings file keeps what it held before.\n\n" +
                   problem,
               "", MsgButtons::Ok, MsgIcon::Exclamation);
}

void QtToolkit::PlaySound(const std::vector<uint8_t>& clip, SoundMode mode) {
    if (mode == SoundMode::Sync) UpdateWindow();  // the board stays as it is while the clip plays
    sound_.Play(clip, mode);
}

void QtToolkit::StopSound() {
    sound_.Stop();
}

void QtToolkit::EndProgram() {
    // A handler run while the program ends (the report below is a modal box) cannot end it twice.
    if (!ending_) {
        ending_ = true;
        sound_.Stop();
        SaveSettingsFile();
    }
    std::fflush(nullptr);
    if (endProgramHook) {
        ended_ = true;
        endProgramHook();
        throw ProgramEndRequest{};
    }
    // Nothing else may run: no destructor, no further event.
    CheckForLeaksAtTheEnd();
    _exit(displayLost_ ? kDisplayLostStatus : 0);
}

}  // namespace vesk
