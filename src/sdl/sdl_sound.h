#pragma once
// One-channel sound player for WAV clips held in memory, on plain SDL2 audio. Whether a clip is
// played is decided from its header (platform/wav_header.h); its samples are then decoded and
// converted to the device's format a piece at a time on the audio thread, as the device asks for
// them (sdl/clip_stream.h), so playing never blocks the window for the clip's length. With one
// channel there is nothing to mix: a new clip simply replaces the one playing. The audio device
// is opened on first use; when there is none, every call quietly does nothing.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound_player.h"
#include "sdl/clip_stream.h"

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
    // Puts `clip` on the channel (none: silence), replacing what plays there.
    void Start(std::unique_ptr<ClipStream> clip);
    // The device's callback: hands it the next samples of the clip, then silence.
    static void Fill(void* player, Uint8* stream, int length);

    enum class DeviceState { Untried, Open, Unavailable };
    DeviceState state_ = DeviceState::Untried;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};  // the format the device plays

    // The channel, shared with the audio thread: changed only with the device locked.
    std::unique_ptr<ClipStream> clip_;  // playing until it has ended
};

}  // namespace vesk
