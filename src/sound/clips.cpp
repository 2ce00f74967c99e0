/*
 * Starts a clip without waiting for it, or does nothing while sounds are off.
 */
#include "sound/clips.h"

#include "game.h"

namespace vesk {

void PlaySoundClip(Game& g, const Clip& clip) {
    if (g.settings.PlaySounds) g.tk.PlaySound(clip, SoundMode::Async);
}

}  // namespace vesk
