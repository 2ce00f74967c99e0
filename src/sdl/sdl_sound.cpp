/*
 * Plays one clip at a time through an SDL audio device that is opened on first use. Play converts
 * the whole clip to the device's format and Start swaps it in; Fill, which SDL calls from its
 * audio thread, copies it out and pads with silence. Both threads share the samples, the position
 * and the two flags, so code outside the callback takes the device lock while the device is open.
 */
#include "sdl/sdl_sound.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace vesk {

namespace {

constexpr int kSampleRate = 44100;
constexpr Uint8 kOutputChannels = 2;
constexpr Uint16 kBufferFrames = 1024;
constexpr Uint32 kSyncPollMs = 5;

// The whole WAV image converted to the device's format; empty when it is not a clip SDL can read.
std::vector<uint8_t> ConvertClip(const std::vector<uint8_t>& clip, const SDL_AudioSpec& device) {
    SDL_RWops* source = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close source even when loading fails, so this early return leaks nothing.
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &wav, &data, &length) == nullptr) return {};

    std::vector<uint8_t> converted;
    SDL_AudioStream* stream = SDL_NewAudioStream(wav.format, wav.channels, wav.freq, device.format,
                                                 device.channels, device.freq);
    // The flush releases what the stream still holds back for resampling; without it the clip's
    // end could be missing.
    if (stream != nullptr && length <= static_cast<Uint32>(INT_MAX) &&
        SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        converted.resize(static_cast<size_t>(std::max(SDL_AudioStreamAvailable(stream), 0)));
        const int got =
            SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        // A failed read gives -1, which becomes an empty result.
        converted.resize(static_cast<size_t>(std::max(got, 0)));
    }
    if (stream != nullptr) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return converted;
}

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
    // No lock is needed now that the callback can't run.
    samples_ = {};
    playing_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = DeviceState::Untried;
}

void SdlSound::Play(const std::vector<uint8_t>& clip, SoundMode mode) {
    if (clip.empty() || clip.size() > static_cast<size_t>(INT_MAX) || !Available()) return;
    // Not a clip we can play: the old one is cut all the same.
    Start(ConvertClip(clip, spec_), mode == SoundMode::AsyncLoop);
    if (mode == SoundMode::Sync) {
        while (IsPlaying()) SDL_Delay(kSyncPollMs);
    }
}

void SdlSound::Start(std::vector<uint8_t> samples, bool loop) {
    SDL_LockAudioDevice(device_);
    samples_.swap(samples);
    position_ = 0;
    looping_ = loop;
    // Fill relies on playing_ meaning there are samples: with an empty looping clip its loop would
    // never end.
    playing_ = !samples_.empty();
    SDL_UnlockAudioDevice(device_);
    // The old clip's samples are released here, outside the lock.
}

void SdlSound::Stop() {
    if (state_ != DeviceState::Open) return;
    Start({}, false);
}

bool SdlSound::IsPlaying() const {
    if (state_ != DeviceState::Open) return false;
    SDL_LockAudioDevice(device_);
    const bool playing = playing_;
    SDL_UnlockAudioDevice(device_);
    return playing;
}

// SDL holds the device lock during this call. Asked for 1000 bytes, a looping 300-byte clip is
// copied as 300, 300, 300 and 100, leaving position_ at 100; without looping, 700 bytes of silence
// follow the first 300.
void SdlSound::Fill(void* player, Uint8* stream, int length) {
    auto& self = *static_cast<SdlSound*>(player);
    const size_t wanted = static_cast<size_t>(length);
    size_t written = 0;
    while (self.playing_ && written < wanted) {
        const size_t n = std::min(wanted - written, self.samples_.size() - self.position_);
        std::memcpy(stream + written, self.samples_.data() + self.position_, n);
        written += n;
        self.position_ += n;
        if (self.position_ == self.samples_.size()) {
            self.position_ = 0;
            self.playing_ = self.looping_;
        }
    }
    std::memset(stream + written, self.spec_.silence, wanted - written);
}

}  // namespace vesk
