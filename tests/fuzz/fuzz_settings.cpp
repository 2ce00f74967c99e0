// The settings file and the values read from it: whatever the file holds, its text written back
// reads back the same; every name, whatever its bytes, finds what was set under it; and the
// game starts with settings in range, which, once saved, read back as they were, with the
// sections of other users kept.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/memory_file.h"
#include "game.h"
#include "model/draw_rule.h"
#include "platform/ini_text.h"
#include "qt/settings_store.h"
#include "shell/languages.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "support/fake_toolkit.h"

using namespace vesk;
using vesk::fuzz::Require;

namespace {

std::string configFolder;

// The fake toolkit with the real settings store.
class StoreToolkit : public test::FakeToolkit {
  public:
    SettingsStore store;
    std::string ReadSetting(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& fallback) override {
        return store.Read(app, section, key, fallback);
    }
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override {
        store.Write(app, section, key, value);
    }
};

// The name of the file's first section, as it is written: the game's own section, here.
std::string FirstSection(const std::string& text) {
    const size_t open = text.find('[');
    const size_t close = text.find_first_of("]\r\n", open + 1);
    if (open == std::string::npos || close == std::string::npos) return "tester";
    return text.substr(open + 1, close - open - 1);
}

// The nine settings as the game keeps them: the shell's, and those of the layers that act on
// them (the card styles, the draw rule, sounds on).
struct Stored {
    Settings shell;
    CardStyles styles;
    uint8_t drawCount = 0;
    bool playSounds = false;
};

Stored StoredIn(const Game& g) {
    return {g.settings, g.render.Styles, g.model.DrawCount, g.sound.PlaySounds};
}

Stored Load(StoreToolkit& tk, const std::string& section) {
    Game g(tk);
    g.shell.Menus = BuildMenuTree();
    g.shell.SettingsSection = section;
    LoadSettings(g);
    return StoredIn(g);
}

bool Same(const Stored& a, const Stored& b) {
    return a.styles.FrontStyle == b.styles.FrontStyle && a.styles.BackStyle == b.styles.BackStyle &&
           a.shell.BackgroundIndex == b.shell.BackgroundIndex && a.drawCount == b.drawCount &&
           a.shell.MoveSoundIndex == b.shell.MoveSoundIndex &&
           a.shell.GoalSoundIndex == b.shell.GoalSoundIndex &&
           a.shell.Language == b.shell.Language && a.playSounds == b.playSounds &&
           a.shell.DebugMode == b.shell.DebugMode;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The settings live in memory: the store writes its file whole with each save.
    configFolder = "/dev/shm/vesk-fuzz-settings-" + std::to_string(getpid());
    std::filesystem::create_directories(configFolder + "/VeskSol");
    setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(configFolder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The text: written back, it reads back to the same text.
    const std::string once = IniText::Parse(text).Format();
    Require(IniText::Parse(once).Format() == once, "the text written back reads differently");
    // Any name finds what was set under it, among what the file held.
    const std::string name = text.substr(0, size > 0 ? data[0] % 24 : 0);
    IniText withName = IniText::Parse(text);
    withName.Set(name, "Front", "7");
    const IniText reread = IniText::Parse(withName.Format());
    const std::string* found = reread.Find(name, "Front");
    Require(found != nullptr && *found == "7", "a name lost what was set under it");

    // The game's settings, through the real store and file.
    const std::string file = configFolder + "/VeskSol/VeskSol.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
    const std::string section = FirstSection(text);
    Stored loaded;
    {
        StoreToolkit tk;
        Game g(tk);
        g.shell.Menus = BuildMenuTree();
        g.shell.SettingsSection = section;
        LoadSettings(g);
        Require(IsDrawCount(g.model.DrawCount), "a draw rule out of range");
        Require(LanguageOfCode(g.settings.Language) != nullptr, "a language");
        loaded = StoredIn(g);
        SaveSettings(g);
        Require(tk.store.Sync().empty(), "the save failed");
    }
    StoreToolkit again;
    Require(Same(Load(again, section), loaded), "saved settings read back differently");
    return 0;
}
