#include "audio/AudioManager.h"

#include "engine/io/Settings.h"

namespace wg {

void AudioManager::LoadAudioSetting() {
    const auto& settings = eng::Settings::Shared();
    canPlayMusic_ = settings.GetInt(MusicSettingKey, 1) == 1;
    canPlayEffect_ = settings.GetInt(AudioSettingKey, 1) == 1;
}

}  // namespace wg
