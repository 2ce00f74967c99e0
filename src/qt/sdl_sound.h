#pragma once
// One-channel sound player for WAV clips held in memory, on SDL2_mixer. The audio device is
// opened on first use; when there is none, every call quietly does nothing.
#include <cstdint>
#include <vector>

#include "shell/toolkit.h"

struct Mix_Chunk;

namespace vesk {

class SdlSound {
  public:
    SdlSound() = default;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound();

    // Plays a whole WAV file image; a new clip cuts the one playing.
    void Play(const std::vector<uint8_t>& clip, SoundMode mode);
    // Halts the channel and releases the clip.
    void Stop();
    bool IsPlaying() const;
    // Whether an audio device could be opened (opens it if not tried yet).
    bool Available();

  private:
    bool Open();
    void Close();

    enum class DeviceState { Untried, Open, Unavailable };
    DeviceState state_ = DeviceState::Untried;
    Mix_Chunk* chunk_ = nullptr;  // the clip on the channel, kept until replaced or stopped
};

}  // namespace vesk
