#pragma once
// A game on the fake toolkit with a data directory, a settings section and the menu tree in
// place, as the start-up procedure leaves them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "support/fake_toolkit.h"

namespace vesk::test {

inline constexpr const char* kTestDataPath = "/opt/vesk/";
inline constexpr const char* kTestSection = "tester";

class ShellFixture : public ::testing::Test {
  protected:
    FakeToolkit tk;
    Game g{tk};

    ShellFixture() {
        tk.shows = &g.render;
        g.shell.DataPath = kTestDataPath;
        g.shell.SettingsSection = kTestSection;
        g.shell.Menus = BuildMenuTree();
        tk.menus = g.shell.Menus;
    }

    static std::string SettingKey(const std::string& key) {
        return std::string(kSettingsApp) + "/" + kTestSection + "/" + key;
    }
    void StoreSetting(const std::string& key, const std::string& value) {
        tk.settings[SettingKey(key)] = value;
    }
    std::string StoredSetting(const std::string& key) {
        auto it = tk.settings.find(SettingKey(key));
        return it == tk.settings.end() ? "<missing>" : it->second;
    }

    // A small file whose bytes tell which file it was.
    void AddFile(const std::string& relativeName, uint8_t tag = 1) {
        tk.files[kTestDataPath + relativeName] = {'R', 'I', 'F', 'F', tag};
    }
    void AddSoundFiles(std::initializer_list<int> numbers) {
        for (int n : numbers) AddFile("Snd" + std::to_string(n) + ".wav", static_cast<uint8_t>(n));
    }
    // What Main needs beyond the picture sheets, which may be missing: the sounds.
    void AddStartupSounds(std::initializer_list<int> numbers = {1, 2}) {
        AddSoundFiles(numbers);
        AddFile("Win.wav", 100);
        AddFile("Win2.wav", 101);
    }

    const MenuItem& Menu(const std::string& name, int index = -1) {
        const MenuItem* item = g.shell.Menus.Find(name, index);
        if (!item) throw std::runtime_error("no menu item " + name);
        return *item;
    }
    // Captions of a sound control array in menu order.
    std::vector<std::string> ArrayCaptions(const std::string& name) {
        std::vector<std::string> captions;
        for (const MenuItem& item : g.shell.Menus.Items) {
            if (item.Name == name) captions.push_back(item.Caption);
        }
        return captions;
    }
};

}  // namespace vesk::test
