#pragma once
// One-channel sound player for WAV clips held in memory, on plain SDL2 audio: SDL reads the WAV
// and converts it to the device's format, and the device plays it. With one channel there is
// nothing to mix: a new clip simply replaces the one playing. The audio device is opened on
// first use; when there is none, every call quietly does nothing.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sound_player.h"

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
    // Puts `samples` (in the device's format) on the channel, replacing what plays there.
    void Start(std::vector<uint8_t> samples, bool loop);
    // The device's callback: hands it the next samples of the clip, then silence.
    static void Fill(void* player, Uint8* stream, int length);

    enum class DeviceState { Untried, Open, Unavailable };
    DeviceState state_ = DeviceState::Untried;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};  // the format the device plays

    // The channel, shared with the audio thread: changed only with the device locked.
    std::vector<uint8_t> samples_;
    size_t position_ = 0;
    bool looping_ = false;
    bool playing_ = false;
};

}  // namespace vesk
