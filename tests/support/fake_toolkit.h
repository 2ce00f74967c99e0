#pragma once
// A toolkit for tests: records calls, answers message boxes from a script, serves files and
// pictures from memory, keeps settings in a map and runs a clock that advances on every read.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/layout_dialog.h"
#include "game.h"
#include "render/shown_window.h"
#include "render/window_grid.h"
#include "shell/menus.h"
#include "toolkit.h"

namespace vesk::test {

// Thrown by EndProgram, so a test can see the program end.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

struct MessageBoxCall {
    std::string Text, Title;
    MsgButtons Buttons;
    MsgIcon Icon;
    YesNoCaptions Captions;
};

struct SoundCall {
    std::vector<uint8_t> Clip;
    SoundMode Mode;
};

class FakeToolkit : public Toolkit {
  public:
    // Screen and window.
    int screenWidth = 1024, screenHeight = 768;
    int windowLeft = 0, windowTop = 0, windowWidth = 0, windowHeight = 0;
    int clientWidth = 646, clientHeight = 486;
    double devicePixelRatio = 1.0;
    std::string caption;
    bool windowLoaded = false, windowShown = false;
    int minimizeCount = 0;
    // The window. It keeps what it showed; at each update the marked parts show the layers of
    // the game it shows (`shows`, set by the test), as the real window composes them. At a
    // whole devicePixelRatio it holds the layers' own pixels (a surface of the board's size and
    // the game's scale), also while the game has yet to follow a change between whole ratios,
    // as this window always has (the real window then resamples: the window tests check that);
    // at any other ratio it holds its device pixels (a surface of their number at scale 1), the
    // layers resampled to them.
    const RenderState* shows = nullptr;
    std::vector<std::array<int, 4>> markedRects;  // every InvalidateWindowRect
    int windowUpdates = 0;                        // updates that had marked parts to show
    std::vector<uint32_t> sleeps;                 // the ms of each SleepFor
    std::function<void()> onWindowUpdate;         // after each update that showed something
    MenuTree menus;                               // as last told
    int panelWidth[3] = {0, 0, 0};
    std::string panelText[3];
    bool timerEnabled = false;
    int helpOpened = 0;
    // The layout dialog: the script acts in it while it is shown (selects items, presses OK or
    // Cancel); a dialog the script leaves loaded is closed with its close button.
    std::function<void(LayoutDialog&)> onLayoutDialog;
    int layoutDialogsShown = 0;

    // Message boxes: answers are taken from the front of `answers`; when it runs dry, Yes/Ok.
    std::deque<MsgResult> answers;
    std::vector<MessageBoxCall> messageBoxes;
    // Called on each ProcessEvents, so a test can act "during" a loop.
    std::function<void()> onProcessEvents;
    // Called while a message box is up, before it is answered: what a modal box lets through.
    std::function<void()> onMessageBox;
    int processEventsCount = 0;
    std::vector<uint32_t> waits;  // the maxMs of each WaitForEvents

    // Clock: every TickCount() advances it by tickStep.
    uint32_t tick = 1000;
    uint32_t tickStep = 1;
    uint64_t seed = 1;

    // Files and pictures, by full path. A picture path counts as an existing file.
    std::string programDirectory = "/opt/vesk";
    std::string userName = "tester";
    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, DecodedPicture> pictures;
    std::vector<std::string> decoded;  // every DecodePicture, in order

    // Settings store: "section/key" -> value.
    std::map<std::string, std::string> settings;
    int settingsReads = 0, settingsWrites = 0;

    std::vector<SoundCall> sounds;
    int stopSoundCount = 0;
    int endCount = 0;

    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    void LoadMainWindow(const MenuTree& tree) override {
        windowLoaded = true;
        menus = tree;
    }
    void MoveWindow(int left, int top, int width, int height) override {
        windowLeft = left;
        windowTop = top;
        windowWidth = width;
        windowHeight = height;
    }
    void SetWindowPosition(int left, int top) override {
        windowLeft = left;
        windowTop = top;
    }
    int WindowLeft() override { return windowLeft; }
    int WindowTop() override { return windowTop; }
    int WindowWidth() override { return windowWidth; }
    int ClientWidth() override { return clientWidth; }
    int ClientHeight() override { return clientHeight; }
    double DevicePixelRatio() override { return devicePixelRatio; }
    void SetCaption(const std::string& c) override { caption = c; }
    void MinimizeWindow() override { ++minimizeCount; }
    void ShowMainWindow() override { windowShown = true; }
    void InvalidateWindowRect(int x, int y, int w, int h) override {
        markedRects.push_back({x, y, w, h});
        pending_.push_back({x, y, w, h});
    }
    void UpdateWindow() override {
        if (pending_.empty()) return;
        ++windowUpdates;
        FitScreen();
        if (shows != nullptr) {
            for (const BoardRect& rect : pending_) ShowRect(rect);
        }
        pending_.clear();
        if (onWindowUpdate) onWindowUpdate();
    }
    // What the window shows once the event being handled ends. A window whose size or device
    // scale changed shows black until the game shows something there.
    Surface& Screen() {
        UpdateWindow();
        FitScreen();
        return screen_;
    }
    void MenuItemChanged(const MenuItem& item) override {
        if (MenuItem* mine = menus.Find(item.Name, item.Index)) *mine = item;
    }
    void MenuItemAdded(const MenuItem& item) override { menus.Items.push_back(item); }
    void SetStatusPanelWidth(int panel, int width) override { panelWidth[panel] = width; }
    int StatusPanelWidth(int panel) override { return panelWidth[panel]; }
    void SetStatusPanelText(int panel, const std::string& text) override {
        panelText[panel] = text;
    }
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon, const YesNoCaptions& captions = {}) override {
        UpdateWindow();
        messageBoxes.push_back({text, title, buttons, icon, captions});
        if (onMessageBox) onMessageBox();
        if (answers.empty()) return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    void OpenHelp() override { ++helpOpened; }
    void ShowLayoutDialog(LayoutDialog& dialog) override {
        UpdateWindow();
        ++layoutDialogsShown;
        if (onLayoutDialog) onLayoutDialog(dialog);
        if (!dialog.Closed) LayoutCancelClick(dialog);
    }
    void ProcessEvents() override {
        UpdateWindow();
        ++processEventsCount;
        if (onProcessEvents) onProcessEvents();
    }
    // A wait is one processing of events; what it was allowed to wait is recorded.
    void WaitForEvents(uint32_t maxMs) override {
        waits.push_back(maxMs);
        ProcessEvents();
    }
    // A sleep moves the clock on by what it slept.
    void SleepFor(uint32_t ms) override {
        UpdateWindow();
        sleeps.push_back(ms);
        tick += ms;
    }
    uint32_t TickCount() override {
        uint32_t now = tick;
        tick += tickStep;
        return now;
    }
    uint64_t ClockSeed() override { return seed++; }
    std::string ProgramDirectory() override { return programDirectory; }
    std::string UserName() override { return userName; }
    bool FileExists(const std::string& path) override {
        return files.count(path) > 0 || pictures.count(path) > 0;
    }
    std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    DecodedPicture DecodePicture(const std::string& path) override {
        decoded.push_back(path);
        auto it = pictures.find(path);
        return it == pictures.end() ? DecodedPicture{} : it->second;
    }
    std::string ReadSetting(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& fallback) override {
        ++settingsReads;
        auto it = settings.find(app + "/" + section + "/" + key);
        return it == settings.end() ? fallback : it->second;
    }
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override {
        ++settingsWrites;
        settings[app + "/" + section + "/" + key] = value;
    }
    void PlaySound(const std::vector<uint8_t>& clip, SoundMode mode) override {
        if (mode == SoundMode::Sync) UpdateWindow();
        sounds.push_back({clip, mode});
    }
    void StopSound() override { ++stopSoundCount; }
    [[noreturn]] void EndProgram() override {
        ++endCount;
        throw ProgramEnded();
    }

    // Helpers for fixtures.
    static DecodedPicture SolidPicture(int width, int height, uint32_t colour) {
        DecodedPicture p;
        p.Width = width;
        p.Height = height;
        p.Pixels.assign(static_cast<size_t>(width) * height, colour | 0xFF000000u);
        p.HasImage = true;
        return p;
    }

    // How the window's device pixels lie over the board.
    WindowGrid Grid() const {
        const bool whole = std::round(devicePixelRatio) == devicePixelRatio;
        const double ratio = whole && shows != nullptr ? shows->DeviceScale : devicePixelRatio;
        return {ratio, 0.0, 0.0};
    }

  private:
    bool OneToOne() const { return ShowsOneToOne(Grid(), shows->DeviceScale); }
    void FitScreen() {
        if (shows == nullptr) return;
        const RenderState& r = *shows;
        Surface fitting;
        if (OneToOne()) {
            fitting.Width = r.BoardWidth, fitting.Height = r.BoardHeight,
            fitting.Scale = r.DeviceScale;
        } else {
            const DeviceRect all = DevicePixelsOf(Grid(), {0, 0, r.BoardWidth, r.BoardHeight});
            fitting.Width = all.Width, fitting.Height = all.Height, fitting.Scale = 1;
        }
        if (screen_.Width != fitting.Width || screen_.Height != fitting.Height ||
            screen_.Scale != fitting.Scale) {
            screen_ = MakeSurface(fitting.Width, fitting.Height, fitting.Scale);
        }
    }
    void ShowRect(const BoardRect& rect) {
        if (OneToOne()) {
            ComposeWindowRect(*shows, screen_, rect);
            return;
        }
        const BoardRect grown = RepaintRectOf(Grid(), shows->DeviceScale, rect);
        DeviceRect d = DevicePixelsOf(Grid(), grown);
        const int right = std::min(d.X + d.Width, screen_.Width);
        const int bottom = std::min(d.Y + d.Height, screen_.Height);
        d.X = std::max(d.X, 0), d.Y = std::max(d.Y, 0);
        d.Width = right - d.X, d.Height = bottom - d.Y;
        if (d.IsEmpty()) return;
        composer_.Compose(*shows, Grid(), d, &screen_.At(d.X, d.Y), screen_.Width);
    }

    std::vector<BoardRect> pending_;
    Surface screen_;
    WindowComposer composer_;
};

}  // namespace vesk::test
