#include "sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace vesk {

namespace {

constexpr int kChannel = 0;
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr Uint32 kSyncPollMs = 5;

}  // namespace

SdlSound::~SdlSound() {
    Close();
}

bool SdlSound::Available() {
    if (state_ == DeviceState::Untried)
        state_ = Open() ? DeviceState::Open : DeviceState::Unavailable;
    return state_ == DeviceState::Open;
}

bool SdlSound::Open() {
    // SDL would otherwise take over SIGINT/SIGTERM, and Ctrl+C would stop ending the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

void SdlSound::Close() {
    if (state_ != DeviceState::Open) return;
    Stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = DeviceState::Untried;
}

void SdlSound::Play(const std::vector<uint8_t>& clip, SoundMode mode) {
    if (clip.empty() || clip.size() > static_cast<size_t>(INT_MAX) || !Available()) return;
    SDL_RWops* source = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
    Mix_Chunk* next = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    // The old clip may only be freed once the channel no longer plays it.
    Mix_HaltChannel(kChannel);
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = next;
    if (!chunk_) return;  // not a clip we can play: the old one is cut all the same

    const int loops = mode == SoundMode::AsyncLoop ? -1 : 0;
    if (Mix_PlayChannel(kChannel, chunk_, loops) < 0) return;
    if (mode == SoundMode::Sync) {
        while (Mix_Playing(kChannel)) SDL_Delay(kSyncPollMs);
    }
}

void SdlSound::Stop() {
    if (state_ != DeviceState::Open) return;
    Mix_HaltChannel(kChannel);
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

bool SdlSound::IsPlaying() const {
    return state_ == DeviceState::Open && Mix_Playing(kChannel) != 0;
}

}  // namespace vesk
