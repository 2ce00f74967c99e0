#include "platform/lazy_sound_player.h"

#include <dlfcn.h>

#include <utility>

namespace vesk {

LazySoundPlayer::LazySoundPlayer(std::string modulePath) : modulePath_(std::move(modulePath)) {}

// The module stays loaded: the audio libraries may still run threads or exit handlers.
LazySoundPlayer::~LazySoundPlayer() = default;

SoundPlayer* LazySoundPlayer::Load() {
    if (tried_) return player_.get();
    tried_ = true;
    void* module = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return nullptr;
    auto create = reinterpret_cast<CreateSoundPlayerFunction>(dlsym(module, kSoundModuleEntry));
    if (create != nullptr) player_.reset(create());
    return player_.get();
}

void LazySoundPlayer::Play(const std::vector<uint8_t>& clip, SoundMode mode) {
    if (SoundPlayer* player = Load()) player->Play(clip, mode);
}

void LazySoundPlayer::Stop() {
    if (player_) player_->Stop();  // nothing can be playing before the module is loaded
}

bool LazySoundPlayer::IsPlaying() const {
    return player_ && player_->IsPlaying();
}

bool LazySoundPlayer::Available() {
    SoundPlayer* player = Load();
    return player != nullptr && player->Available();
}

}  // namespace vesk
