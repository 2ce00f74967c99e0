// The sound module's entry point: the game loads this module when it first needs sound.
#include "platform/sound_player.h"
#include "sdl/sdl_sound.h"

extern "C" vesk::SoundPlayer* vesk_create_sound_player() {
    return new vesk::SdlSound();
}
