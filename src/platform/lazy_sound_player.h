#pragma once
// A sound player that loads the sound module on first use: the first clip played (or the first
// question whether sound is available) loads it. A module that is missing or cannot be loaded
// leaves the game silent, like a machine without an audio device.
#include <memory>
#include <string>

#include "platform/sound_player.h"

namespace vesk {

class LazySoundPlayer : public SoundPlayer {
  public:
    explicit LazySoundPlayer(std::string modulePath);
    ~LazySoundPlayer() override;

    void Play(const std::vector<uint8_t>& clip, SoundMode mode) override;
    void Stop() override;
    bool IsPlaying() const override;
    bool Available() override;

    // Whether the module has been loaded (for tests: nothing loads it before the first sound).
    bool Loaded() const { return player_ != nullptr; }

  private:
    SoundPlayer* Load();

    std::string modulePath_;
    bool tried_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace vesk
