/*
 * Starts a clip without waiting for its end, unless sounds are off.
 */
#include "sound/clips.h"

namespace vesk {

void PlaySoundClip(Toolkit& tk, const SoundState& sound, const Clip& clip) {
    if (sound.PlaySounds) tk.PlaySound(clip, SoundMode::Async);
}

}  // namespace vesk
