#include "audio/AudioManager.h"

#include "engine/anim/TweenManager.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace wg {
namespace {

float GameTime() { return static_cast<float>(eng::Runtime::Get().time().time()); }

}  // namespace

void AudioManager::Start() {
    LoadAudioSetting();
    if (canPlayMusic_ || canPlayEffect_) InitAudioSourcePool();
}

void AudioManager::LoadAudioSetting() {
    const auto& settings = eng::Settings::Shared();
    canPlayMusic_ = settings.GetInt(MusicSettingKey, 1) == 1;
    canPlayEffect_ = settings.GetInt(AudioSettingKey, 1) == 1;
}

void AudioManager::SetCanPlayMusic(bool on) {
    if (canPlayMusic_ == on) return;
    canPlayMusic_ = on;
    eng::Settings::Shared().SetInt(MusicSettingKey, on ? 1 : 0);
    if (on) {
        PlayMusic(curMusicPath_, true, true);
    } else {
        StopMusic();
    }
}

void AudioManager::SetCanPlayEffect(bool on) {
    if (canPlayEffect_ == on) return;
    canPlayEffect_ = on;
    eng::Settings::Shared().SetInt(AudioSettingKey, on ? 1 : 0);
    if (!on) StopAllEffect();
}

AudioInfo& AudioManager::GetAudioInfo(const std::string& path) {
    auto& info = audioInfoDict_[path];
    if (!info) info = std::make_unique<AudioInfo>(path);
    return *info;
}

void AudioManager::PlayMusic(const std::string& path, bool fadeIn, bool force) {
    if (!canPlayMusic_ || path.empty() || (path == curMusicPath_ && !force)) return;
    curMusicPath_ = path;
    const std::uint64_t request = ++musicRequest_;
    eng::Handle<AudioManager> self(*this);
    GetAudioInfo(path).Load([self, fadeIn, request](std::shared_ptr<const eng::AudioClip> clip) {
        if (AudioManager* manager = self.Get()) manager->OnMusicAudioLoaded(request, fadeIn, std::move(clip));
    });
}

void AudioManager::OnMusicAudioLoaded(std::uint64_t request, bool fadeIn, std::shared_ptr<const eng::AudioClip> clip) {
    // A track that finished loading after a later request must not replace it.
    if (!canPlayMusic_ || request != musicRequest_) return;
    if (eng::AudioSource* previous = curMusic_.Get()) {
        if (fadeIn) {
            eng::Handle<eng::AudioSource> fading(*previous);
            curMusic_ = {};
            FadeVolume(*previous, 0.0f, [this, fading] {
                if (eng::AudioSource* source = fading.Get()) RecycleAudioSource(*source);
            });
        } else {
            StopMusic();
        }
    }
    eng::AudioSource& music = GetAudioSource();
    music.clip = std::move(clip);
    music.SetVolume(fadeIn ? 0.0f : 1.0f);
    music.loop = true;
    music.Play();
    curMusic_ = eng::Handle<eng::AudioSource>(music);
    if (fadeIn) FadeVolume(music, 1.0f, {});
}

void AudioManager::StopMusic() {
    eng::AudioSource* music = curMusic_.Get();
    if (music == nullptr) return;
    eng::Runtime::Get().tweens().KillByTarget(music);
    music->Stop();
    curMusic_ = {};
    RecycleAudioSource(*music);
}

bool AudioManager::IsInPlayMusic() const {
    const eng::AudioSource* music = curMusic_.Get();
    return music != nullptr && music->isPlaying();
}

void AudioManager::FadeVolume(eng::AudioSource& source, float to, std::function<void()> done) {
    auto& tweens = eng::Runtime::Get().tweens();
    tweens.KillByTarget(&source);
    eng::Handle<eng::AudioSource> handle(source);
    // Audio fades follow real time: a double-speed battle does not rush the music.
    tweens
        .To(
            eng::TweenTarget{&source, [handle] { return static_cast<bool>(handle); }},
            [handle] { return handle ? handle.Get()->volume() : 0.0f; },
            [handle](float v) {
                if (eng::AudioSource* s = handle.Get()) s->SetVolume(v);
            },
            to, kMusicFadeSeconds)
        .SetUpdate(true)
        .OnComplete(std::move(done));
}

int AudioManager::PlayEffect(const std::string& path, bool loop) {
    if (!canPlayEffect_ || path.empty()) return -1;
    const int idx = effectIdx_++;
    effectDict_[idx] = {};
    eng::Handle<AudioManager> self(*this);
    GetAudioInfo(path).Load([self, idx, path, loop](std::shared_ptr<const eng::AudioClip> clip) {
        if (AudioManager* manager = self.Get()) manager->OnPlayEffectLoaded(idx, path, loop, std::move(clip));
    });
    return idx;
}

void AudioManager::OnPlayEffectLoaded(int idx, const std::string& path, bool loop,
                                      std::shared_ptr<const eng::AudioClip> clip) {
    const auto reserved = effectDict_.find(idx);
    if (!canPlayEffect_ || reserved == effectDict_.end()) return;
    AudioInfo& info = GetAudioInfo(path);
    const float now = GameTime();
    if (now - info.lastPlayTime <= minEffectPlayInterval) {
        effectDict_.erase(reserved);
        return;
    }
    info.lastPlayTime = now;
    eng::AudioSource& source = GetAudioSource();
    reserved->second = eng::Handle<eng::AudioSource>(source);
    source.clip = std::move(clip);
    source.SetVolume(1.0f);
    source.loop = loop;
    source.Play();
    if (!loop) StartCoroutine(CheckSourcePlayEnd(idx, eng::Handle<eng::AudioSource>(source)));
}

eng::Coroutine AudioManager::CheckSourcePlayEnd(int idx, eng::Handle<eng::AudioSource> source) {
    auto ended = [source] {
        const eng::AudioSource* s = source.Get();
        return s == nullptr || !s->isPlaying();
    };
    co_await eng::WaitUntil(ended);
    StopEffect(idx);
}

void AudioManager::StopEffect(int idx) {
    const auto it = effectDict_.find(idx);
    if (it == effectDict_.end()) return;
    const eng::Handle<eng::AudioSource> source = it->second;
    effectDict_.erase(it);
    if (eng::AudioSource* s = source.Get()) {
        s->Stop();
        RecycleAudioSource(*s);
    }
}

void AudioManager::StopAllEffect() {
    std::map<int, eng::Handle<eng::AudioSource>> playing;
    playing.swap(effectDict_);
    for (auto& [idx, handle] : playing) {
        if (eng::AudioSource* s = handle.Get()) {
            s->Stop();
            RecycleAudioSource(*s);
        }
    }
}

void AudioManager::InitAudioSourcePool() {
    for (int i = 0; i < initSourcePoolCount; ++i) RecycleAudioSource(CreateAudioSource());
}

eng::AudioSource& AudioManager::GetAudioSource() {
    while (!audioSourcePool_.empty()) {
        const eng::Handle<eng::AudioSource> oldest = audioSourcePool_.front();
        audioSourcePool_.pop_front();
        if (eng::AudioSource* source = oldest.Get()) {
            source->gameObject().SetActive(true);
            return *source;
        }
    }
    return CreateAudioSource();
}

eng::AudioSource& AudioManager::CreateAudioSource() {
    return gameObject().CreateChild("AudioSource").AddComponent<eng::AudioSource>();
}

void AudioManager::RecycleAudioSource(eng::AudioSource& source) {
    if (static_cast<int>(audioSourcePool_.size()) >= maxSourcePoolCount) {
        eng::Destroy(source.gameObject());
        return;
    }
    source.gameObject().SetActive(false);
    audioSourcePool_.emplace_back(source);
}

}  // namespace wg
