#pragma once
// The one-channel player of WAV clips held in memory. The game loads it at run time from its
// sound module beside the executable, so the audio libraries stay off the way to the first window.
#include <cstdint>
#include <vector>

#include "toolkit.h"

namespace vesk {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays a whole WAV file image; a new clip cuts the one playing. Sync returns when it ends.
    // The clip's bytes are read while it plays: they must stay as they are until it has ended,
    // been cut by another or stopped.
    virtual void Play(const std::vector<uint8_t>& clip, SoundMode mode) = 0;
    // Halts the channel and releases the clip.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // Whether an audio device could be opened (opens it if not tried yet).
    virtual bool Available() = 0;
};

// The module's file name beside the executable, and its one entry point, which returns a new
// player owned by the caller.
inline constexpr const char* kSoundModuleFile = "vesksol-sound.so";
inline constexpr const char* kSoundModuleEntry = "vesk_create_sound_player";
using CreateSoundPlayerFunction = SoundPlayer* (*)();

}  // namespace vesk
