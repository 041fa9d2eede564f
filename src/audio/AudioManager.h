#pragma once
// Background music and sound effects. One music track plays at a time (a
// change with fade-in cross-fades over 2 s); effects play by id, and the same
// sound started again within 0.2 s of game time is skipped, so a hundred hits
// in one frame make one hit sound. Music and effects each have a switch the
// player sets, kept in the device settings (1 on, 0 off; on when never set).
// Playback sources are pooled children named "AudioSource".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/AudioInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "framework/MonoSingleton.h"

namespace wg {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    static constexpr std::string_view AudioSettingKey = "Audio";
    static constexpr std::string_view MusicSettingKey = "Music";
    static constexpr int initSourcePoolCount = 5;
    static constexpr int maxSourcePoolCount = 20;
    static constexpr float minEffectPlayInterval = 0.2f;  // seconds of game time
    static constexpr float kMusicFadeSeconds = 2.0f;

    void LoadAudioSetting();
    bool IsCanPlayMusic() const { return canPlayMusic_; }
    bool IsCanPlayEffect() const { return canPlayEffect_; }
    void SetCanPlayMusic(bool on);
    void SetCanPlayEffect(bool on);

    void PlayMusic(const std::string& path, bool fadeIn, bool force = false);
    void StopMusic();
    bool IsInPlayMusic() const;
    const std::string& GetCurMusicPath() const { return curMusicPath_; }

    // The effect's id, or -1 when nothing will play (effects off, no path).
    // The sound starts once loaded; stopping the id before then prevents it.
    int PlayEffect(const std::string& path, bool loop = false);
    void StopEffect(int idx);
    void StopAllEffect();

    std::size_t idleSourceCount() const { return audioSourcePool_.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    AudioInfo& GetAudioInfo(const std::string& path);
    void OnMusicAudioLoaded(std::uint64_t request, bool fadeIn, std::shared_ptr<const eng::AudioClip> clip);
    struct PlayingEffect {
        int idx = -1;
        eng::Handle<eng::AudioSource> source;
        bool loop = false;
        bool started = false;  // false while the sound loads
    };

    void OnPlayEffectLoaded(int idx, const std::string& path, std::shared_ptr<const eng::AudioClip> clip);
    // Starts `clip` on a pooled source; null when the same sound started
    // within minEffectPlayInterval.
    eng::AudioSource* StartEffectSource(AudioInfo& info, std::shared_ptr<const eng::AudioClip> clip, bool loop);
    std::vector<PlayingEffect>::iterator FindEffect(int idx);
    void FadeVolume(eng::AudioSource& source, float to, std::function<void()> done);
    void InitAudioSourcePool();
    eng::AudioSource& GetAudioSource();
    eng::AudioSource& CreateAudioSource();
    void RecycleAudioSource(eng::AudioSource& source);

    std::vector<eng::Handle<eng::AudioSource>> audioSourcePool_;  // the last returned on top
    // Effects by id, in the order they were asked for; kept at their size, so
    // a steady battle plays its sounds without allocating.
    std::vector<PlayingEffect> playingEffects_;
    int effectIdx_ = 0;
    std::unordered_map<std::string, std::unique_ptr<AudioInfo>> audioInfoDict_;
    bool canPlayMusic_ = true;
    bool canPlayEffect_ = true;
    eng::Handle<eng::AudioSource> curMusic_;
    std::string curMusicPath_;
    std::uint64_t musicRequest_ = 0;  // the latest PlayMusic that went ahead; only its load plays
};

}  // namespace wg
