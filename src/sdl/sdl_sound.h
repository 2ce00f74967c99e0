#pragma once
// One-channel sound player for WAV clips held in memory, on SDL2_mixer. The audio device is
// opened on first use; when there is none, every call quietly does nothing.
#include <cstdint>
#include <vector>

#include "platform/sound_player.h"

struct Mix_Chunk;

namespace vesk {

class SdlSound : public SoundPlayer {
  public:
    SdlSound() = default;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override;

    void Play(const std::vector<uint8_t>& clip, SoundMode mode) override;
    void Stop() override;
    bool IsPlaying() const override;
    bool Available() override;

  private:
    bool Open();
    void Close();

    enum class DeviceState { Untried, Open, Unavailable };
    DeviceState state_ = DeviceState::Untried;
    Mix_Chunk* chunk_ = nullptr;  // the clip on the channel, kept until replaced or stopped
};

}  // namespace vesk
