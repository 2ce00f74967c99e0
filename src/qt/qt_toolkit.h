#pragma once
// The platform services of the game on Qt 6 Widgets, with sound from the sound module.
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

#include "platform/lazy_sound_player.h"
#include "qt/message_prompt.h"
#include "qt/settings_store.h"
#include "qt/startup_prefetch.h"
#include "toolkit.h"

namespace vesk {

struct Game;
class HelpBrowser;
class MainWindow;

class QtToolkit : public Toolkit {
  public:
    QtToolkit();
    ~QtToolkit() override;

    // The game whose handlers the window calls; set before the game's Main runs.
    void Attach(Game& game) { game_ = &game; }
    MainWindow* Window() const { return window_.get(); }
    HelpBrowser* HelpWindow() const { return help_.get(); }

    // Tests: answers message boxes instead of the modal QMessageBox.
    static MessagePrompt messagePrompt;
    // Tests: runs instead of leaving the process when the program ends; the toolkit then throws
    // ProgramEndRequest, which the window's event handlers absorb.
    static std::function<void()> endProgramHook;

    int ScreenWidth() override;
    int ScreenHeight() override;

    void LoadMainWindow(const MenuTree& menus) override;
    void MoveWindow(int left, int top, int width, int height) override;
    void SetWindowPosition(int left, int top) override;
    int WindowLeft() override;
    int WindowTop() override;
    int WindowWidth() override;
    int ClientWidth() override;
    int ClientHeight() override;
    double DevicePixelRatio() override;
    void SetCaption(const std::string& caption) override;
    void MinimizeWindow() override;
    void ShowMainWindow() override;
    void InvalidateWindowRect(int x, int y, int w, int h) override;
    void UpdateWindow() override;

    void MenuItemChanged(const MenuItem& item) override;
    void MenuItemAdded(const MenuItem& item) override;

    void SetStatusPanelWidth(int panel, int width) override;
    int StatusPanelWidth(int panel) override;
    void SetStatusPanelText(int panel, const std::string& text) override;
    void SetTimerEnabled(bool enabled) override;

    MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon, const YesNoCaptions& captions = {}) override;
    void OpenHelp() override;
    void ShowLayoutDialog(LayoutDialog& dialog) override;

    void ProcessEvents() override;
    void WaitForEvents(uint32_t maxMs) override;
    void SleepFor(uint32_t ms) override;
    uint32_t TickCount() override;
    uint64_t ClockSeed() override;

    std::string ProgramDirectory() override;
    std::string UserName() override;
    bool FileExists(const std::string& path) override;
    std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) override;
    DecodedPicture DecodePicture(const std::string& path) override;

    std::string ReadSetting(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& fallback) override;
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override;

    void PlaySound(const std::vector<uint8_t>& clip, SoundMode mode) override;
    void StopSound() override;

    [[noreturn]] void EndProgram() override;
    // The display went away under the game: from now on the end reports a failed save on the
    // error output rather than in a box, and the program ends with status 1.
    void DisplayLost() { displayLost_ = true; }

  private:
    // The data directory start-up fixed, or before that the one beside the program.
    std::string DataPath();
    std::string HelpFile();  // the help page to show, as bytes; "" when there is none
    QPoint WindowPosition() const;
    void PlaceHelpWindow();
    // Once one of the game's boxes or dialogs has closed: the keyboard back to the window, or
    // to the dialog still open under the box.
    void ReturnKeyboardFromBox();
    // Writes the settings file now; a failure is reported, and the file keeps its last good
    // content.
    void SaveSettingsFile();

    Game* game_ = nullptr;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<HelpBrowser> help_;
    SettingsStore settings_;
    QObject flushTimerOwner_;  // the settings are written once the current handler is done
    bool flushPending_ = false;
    bool ending_ = false;
    bool displayLost_ = false;
    LazySoundPlayer sound_;
    StartupPrefetch prefetch_;
    uint64_t seedCounter_ = 0;
    bool ended_ = false;  // the program ended under endProgramHook
};

}  // namespace vesk
