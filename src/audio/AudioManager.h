#pragma once
// Background music and sound effects, each with a switch the player sets that
// persists in the device settings (1 on, 0 off; on when never set).
#include <string_view>

#include "framework/MonoSingleton.h"

namespace wg {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    static constexpr std::string_view AudioSettingKey = "Audio";
    static constexpr std::string_view MusicSettingKey = "Music";

    void LoadAudioSetting();
    bool IsCanPlayMusic() const { return canPlayMusic_; }
    bool IsCanPlayEffect() const { return canPlayEffect_; }

protected:
    void Start() override { LoadAudioSetting(); }

private:
    bool canPlayMusic_ = true;
    bool canPlayEffect_ = true;
};

}  // namespace wg
