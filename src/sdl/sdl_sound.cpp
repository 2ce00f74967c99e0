#include "sdl/sdl_sound.h"

#include <cstring>
#include <utility>

namespace vesk {

namespace {

constexpr int kSampleRate = 44100;
constexpr Uint8 kOutputChannels = 2;
constexpr Uint16 kBufferFrames = 1024;
constexpr Uint32 kSyncPollMs = 5;

}  // namespace

// The callback holds a pointer to this object, so the device must close before the members go.
SdlSound::~SdlSound() {
    Close();
}

// A failed opening is remembered as Unavailable, so later clips don't try the device again.
bool SdlSound::Available() {
    if (state_ == DeviceState::Untried)
        state_ = Open() ? DeviceState::Open : DeviceState::Unavailable;
    return state_ == DeviceState::Open;
}

bool SdlSound::Open() {
    // SDL would otherwise take over SIGINT/SIGTERM, and Ctrl+C would stop ending the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSound::Fill;
    wanted.userdata = this;
    // The device may choose another rate or channel count; spec_ receives what it really uses, and
    // ConvertClip converts to that.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);  // plays silence until a clip comes
    return true;
}

void SdlSound::Close() {
    if (state_ != DeviceState::Open) return;
    SDL_CloseAudioDevice(device_);  // stops the callback for good
    device_ = 0;
    clip_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = DeviceState::Untried;
}

void SdlSound::Play(const std::vector<uint8_t>& clip, SoundMode mode) {
    if (clip.empty() || !Available()) return;
    // Not a clip we play: the old one is cut all the same.
    Start(ClipStream::Open(clip, spec_, mode == SoundMode::AsyncLoop));
    if (mode == SoundMode::Sync) {
        while (IsPlaying()) SDL_Delay(kSyncPollMs);
    }
}

void SdlSound::Start(std::unique_ptr<ClipStream> clip) {
    SDL_LockAudioDevice(device_);
    clip_.swap(clip);
    SDL_UnlockAudioDevice(device_);
    // The old clip's stream is released here, outside the lock.
}

void SdlSound::Stop() {
    if (state_ != DeviceState::Open) return;
    Start(nullptr);
}

bool SdlSound::IsPlaying() const {
    if (state_ != DeviceState::Open) return false;
    SDL_LockAudioDevice(device_);
    const bool playing = clip_ != nullptr && !clip_->Ended();
    SDL_UnlockAudioDevice(device_);
    return playing;
}

void SdlSound::Fill(void* player, Uint8* stream, int length) {
    auto& self = *static_cast<SdlSound*>(player);
    const size_t wanted = static_cast<size_t>(length);
    size_t written = 0;
    if (self.clip_ != nullptr) written = self.clip_->Read(stream, wanted);
    std::memset(stream + written, self.spec_.silence, wanted - written);
}

}  // namespace vesk
