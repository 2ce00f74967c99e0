#pragma once
// The platform services the game relies on: window, menus, status bar, timer, message boxes,
// event pump, clock, files, picture decoding, settings store and sound. The Qt/SDL adapter
// implements it for the real program; tests implement a fake. Every layer from render up reaches
// it through its part of the game's record (RenderGame::tk, render/render_state.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "version.h"

namespace vesk {

struct LayoutDialog;
struct MenuItem;
struct MenuTree;

// The title of message boxes that name none of their own.
inline constexpr const char* kApplicationTitle = VESK_NAME;

enum class MsgButtons {
    Ok,
    YesNo,      // Escape and the window's close button answer No
    YesNoOnly,  // only the Yes and No buttons answer: the question's No ends the program
};
enum class MsgIcon { None, Question, Exclamation };
enum class MsgResult { Ok, Yes, No };
// The captions of a box's Yes and No buttons, in the language of its text ("&" marks the access
// key). Left empty, the toolkit's own show.
struct YesNoCaptions {
    std::string Yes, No;
};

enum class SoundMode {
    Async,      // returns at once; a new clip cuts the one playing
    Sync,       // returns when the clip has ended
    AsyncLoop,  // returns at once and repeats until stopped
};

// The largest picture that is decoded: sides of up to 32767 pixels (a picture's size is kept in
// 16 bits) and at most 16 megapixels (64 MiB of pixels, over fifty times the board). A larger
// one decodes to nothing, as an unreadable file does, before its pixels are decoded.
inline constexpr int MaxPictureSide = 32767;
inline constexpr int64_t MaxPicturePixels = int64_t{1} << 24;

inline bool FitsDecodeLimits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

// A decoded picture: pixels 0xFFRRGGBB, row by row. HasImage is false when the file held
// nothing that could be decoded; Whole is false when the file ended before the picture did and
// the decoder filled in the rest.
struct DecodedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    bool HasImage = false;
    bool Whole = true;
};

class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // Screen size in pixels.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;

    // Main window. Positions and sizes are in pixels of the outer window.
    virtual void LoadMainWindow(const MenuTree& menus) = 0;  // create it, hidden, with its menus
    virtual void MoveWindow(int left, int top, int width, int height) = 0;
    virtual void SetWindowPosition(int left, int top) = 0;
    virtual int WindowLeft() = 0;
    virtual int WindowTop() = 0;
    virtual int WindowWidth() = 0;
    virtual int ClientWidth() = 0;
    virtual int ClientHeight() = 0;
    // Device pixels per pixel of the main window on its screen (1 on most screens, 2 on many
    // laptops). The window's pixels are the board's; the game paints at the nearest whole
    // scale. When it changes (the window moved to another screen), the toolkit calls the
    // shell's ApplyWindowScale (shell/device_scale.h), and again later while that returns false.
    virtual double DevicePixelRatio() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void MinimizeWindow() = 0;
    virtual void ShowMainWindow() = 0;
    // What the window shows changed in this rectangle of board pixels (see the layers of
    // render/shown_window.h): mark it. Every marked part is shown once, at the next UpdateWindow;
    // the toolkit updates the window itself when the event the game handles ends, and before it
    // waits or blocks (ProcessEvents, WaitForEvents, SleepFor, MessageBox, ShowLayoutDialog, a
    // synchronous sound).
    virtual void InvalidateWindowRect(int x, int y, int w, int h) = 0;
    // Shows the marked parts of the window now, even inside a loop that processes no events.
    virtual void UpdateWindow() = 0;

    // Menus: the item's caption, check mark, enabled or visible state changed, or it was added.
    virtual void MenuItemChanged(const MenuItem& item) = 0;
    virtual void MenuItemAdded(const MenuItem& item) = 0;

    // Status bar with two panels (1 and 2), and the one-second timer.
    virtual void SetStatusPanelWidth(int panel, int width) = 0;
    virtual int StatusPanelWidth(int panel) = 0;
    virtual void SetStatusPanelText(int panel, const std::string& text) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;

    // Modal message box; an empty title means the application's title.
    virtual MsgResult MessageBox(const std::string& text, const std::string& title,
                                 MsgButtons buttons, MsgIcon icon,
                                 const YesNoCaptions& captions = {}) = 0;
    // Opens the application's help, as the F1 key does.
    virtual void OpenHelp() = 0;
    // Shows the layout dialog modally, owned by the main window and centred on it; returns once
    // the dialog is closed. The window shows the dialog's texts, lists and preview and passes
    // the user's actions to its handlers (dialogs/layout_dialog.h).
    virtual void ShowLayoutDialog(LayoutDialog& dialog) = 0;

    // Runs every queued event handler, then returns.
    virtual void ProcessEvents() = 0;
    // Runs the queued event handlers like ProcessEvents, but when none is queued sleeps until one
    // arrives or maxMs milliseconds have passed, so a paced loop does not keep a core busy.
    virtual void WaitForEvents(uint32_t maxMs) = 0;
    // Sleeps for ms milliseconds without handling any event (after showing the marked parts).
    virtual void SleepFor(uint32_t ms) = 0;
    // Milliseconds from a monotonic clock, truncated to 32 bits; take differences unsigned.
    virtual uint32_t TickCount() = 0;
    // A value from the clock that differs from call to call, to seed random numbers.
    virtual uint64_t ClockSeed() = 0;

    // Run-time services.
    virtual std::string ProgramDirectory() = 0;            // without a trailing separator
    virtual std::string UserName() = 0;                    // login name, empty when unknown
    virtual bool FileExists(const std::string& path) = 0;  // names compared case-insensitively
    virtual std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) = 0;
    virtual DecodedPicture DecodePicture(const std::string& path) = 0;

    // Per-user settings store: application, section, key -> text.
    virtual std::string ReadSetting(const std::string& app, const std::string& section,
                                    const std::string& key, const std::string& fallback) = 0;
    virtual void WriteSetting(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) = 0;

    // Sound: one channel; a clip's bytes are a whole WAV file and stay valid while it plays.
    virtual void PlaySound(const std::vector<uint8_t>& clip, SoundMode mode) = 0;
    virtual void StopSound() = 0;

    // Ends the program at once: no further event is handled.
    [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace vesk
