/*
 * Plays one looping music track and a number of effects through a pool of audio sources. Both
 * kinds get their clip from a cached AudioInfo per path and may have to wait for it to load, so
 * each callback checks that its request still stands: music by request number, effects by their
 * entry in playingEffects_. Update hands the sources of finished effects back to the pool, while
 * looping effects run until stopped. The two on/off settings are read at Start and saved when
 * changed.
 */
#include "audio/AudioManager.h"

#include <algorithm>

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
    // With both settings off the pool stays empty; GetAudioSource creates sources on demand if
    // sound is turned on later.
    if (canPlayMusic_ || canPlayEffect_) InitAudioSourcePool();
}

// A missing setting counts as 1, so sound is on by default; a stored value other than 1 means off.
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
        // Forced because the path equals curMusicPath_, which PlayMusic would otherwise take as
        // already playing. If no track was ever asked for, the path is empty and nothing starts.
        PlayMusic(curMusicPath_, true, true);
    } else {
        StopMusic();
    }
}

void AudioManager::SetCanPlayEffect(bool on) {
    if (canPlayEffect_ == on) return;
    canPlayEffect_ = on;
    eng::Settings::Shared().SetInt(AudioSettingKey, on ? 1 : 0);
    // This also cancels effects still loading: their entries go, so OnPlayEffectLoaded finds
    // nothing to start.
    if (!on) StopAllEffect();
}

// Creates the entry on first use and returns the same one afterwards, so requests for a path share
// its clip and its lastPlayTime.
AudioInfo& AudioManager::GetAudioInfo(const std::string& path) {
    auto& info = audioInfoDict_[path];
    if (!info) info = std::make_unique<AudioInfo>(path);
    return *info;
}

void AudioManager::PlayMusic(const std::string& path, bool fadeIn, bool force) {
    if (!canPlayMusic_ || path.empty() || (path == curMusicPath_ && !force)) return;
    curMusicPath_ = path;
    // Numbers the requests so that the newest wins: if track A is request 1 and B is request 2, A
    // arriving late carries 1 against 2 and is dropped.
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
            // Let go before the fade, so curMusic_ is free for the new track while the old one
            // fades out; the old source returns to the pool when its fade completes.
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
    // A fade left running would go on changing the volume of a source that is already back in the
    // pool or playing something else.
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
    // Ends an earlier fade on this source so that two tweens never set its volume at once. The new
    // fade reads the current volume, so it goes on from the level reached.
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

// Returns a number for StopEffect, or -1 when effects are off or the path is empty. A sound
// skipped for coming too soon still gets a number, and stopping that one does nothing.
int AudioManager::PlayEffect(const std::string& path, bool loop) {
    if (!canPlayEffect_ || path.empty()) return -1;
    const int idx = effectIdx_++;
    AudioInfo& info = GetAudioInfo(path);
    // A loaded sound (every hit sound once warm) starts here, with no load
    // callback and no record of a skipped one: nothing is allocated per hit.
    if (std::shared_ptr<const eng::AudioClip> clip = info.clip()) {
        if (eng::AudioSource* source = StartEffectSource(info, std::move(clip), loop))
            playingEffects_.push_back({idx, eng::Handle<eng::AudioSource>(*source), loop, true});
        return idx;
    }
    // Entered before the load so that the callback can find it and StopEffect can cancel the sound
    // while it is still loading.
    playingEffects_.push_back({idx, {}, loop, false});
    eng::Handle<AudioManager> self(*this);
    info.Load([self, idx, path](std::shared_ptr<const eng::AudioClip> clip) {
        if (AudioManager* manager = self.Get()) manager->OnPlayEffectLoaded(idx, path, std::move(clip));
    });
    return idx;
}

void AudioManager::OnPlayEffectLoaded(int idx, const std::string& path, std::shared_ptr<const eng::AudioClip> clip) {
    const auto reserved = FindEffect(idx);
    // No entry means the effect was stopped while it loaded.
    if (reserved == playingEffects_.end()) return;
    eng::AudioSource* source =
        canPlayEffect_ ? StartEffectSource(GetAudioInfo(path), std::move(clip), reserved->loop) : nullptr;
    if (source == nullptr) {
        playingEffects_.erase(reserved);
        return;
    }
    // The iterator is still valid here because StartEffectSource does not touch playingEffects_.
    reserved->source = eng::Handle<eng::AudioSource>(*source);
    reserved->started = true;
}

eng::AudioSource* AudioManager::StartEffectSource(AudioInfo& info, std::shared_ptr<const eng::AudioClip> clip,
                                                  bool loop) {
    const float now = GameTime();
    // Limits how often one sound starts. Two hits in the same frame differ by 0, so the second is
    // dropped. Skipped requests leave lastPlayTime alone and so do not lengthen the wait.
    if (now - info.lastPlayTime <= minEffectPlayInterval) return nullptr;
    info.lastPlayTime = now;
    eng::AudioSource& source = GetAudioSource();
    source.clip = std::move(clip);
    source.SetVolume(1.0f);
    source.loop = loop;
    source.Play();
    return &source;
}

std::vector<AudioManager::PlayingEffect>::iterator AudioManager::FindEffect(int idx) {
    return std::find_if(playingEffects_.begin(), playingEffects_.end(),
                        [idx](const PlayingEffect& effect) { return effect.idx == idx; });
}

void AudioManager::Update() {
    // A sound that played through gives its source back; walked from the end,
    // so a removal leaves the entries still to visit in place.
    for (std::size_t i = playingEffects_.size(); i-- > 0;) {
        const PlayingEffect& effect = playingEffects_[i];
        // Looping sounds end only on request, and an entry still loading has no source yet, which
        // the test below would take for finished.
        if (effect.loop || !effect.started) continue;
        const eng::AudioSource* source = effect.source.Get();
        if (source == nullptr || !source->isPlaying()) StopEffect(effect.idx);
    }
}

void AudioManager::StopEffect(int idx) {
    const auto it = FindEffect(idx);
    if (it == playingEffects_.end()) return;
    // Copied out because the erase invalidates the iterator.
    const eng::Handle<eng::AudioSource> source = it->source;
    playingEffects_.erase(it);
    if (eng::AudioSource* s = source.Get()) {
        s->Stop();
        RecycleAudioSource(*s);
    }
}

void AudioManager::StopAllEffect() {
    std::vector<PlayingEffect> playing;
    // The list is emptied first; entries still loading have no source and are simply dropped.
    playing.swap(playingEffects_);
    for (PlayingEffect& effect : playing) {
        if (eng::AudioSource* s = effect.source.Get()) {
            s->Stop();
            RecycleAudioSource(*s);
        }
    }
}

void AudioManager::InitAudioSourcePool() {
    for (int i = 0; i < initSourcePoolCount; ++i) RecycleAudioSource(CreateAudioSource());
}

// Takes the most recently pooled source, discarding handles whose source is gone, and creates one
// when none is left. A reused source keeps its old clip, volume and loop flag, so callers must set
// all three.
eng::AudioSource& AudioManager::GetAudioSource() {
    while (!audioSourcePool_.empty()) {
        const eng::Handle<eng::AudioSource> last = audioSourcePool_.back();
        audioSourcePool_.pop_back();
        if (eng::AudioSource* source = last.Get()) {
            source->gameObject().SetActive(true);
            return *source;
        }
    }
    return CreateAudioSource();
}

eng::AudioSource& AudioManager::CreateAudioSource() {
    // Each source sits on its own child object, so it can be switched off or destroyed without
    // touching the others.
    return gameObject().CreateChild("AudioSource").AddComponent<eng::AudioSource>();
}

// The caller must not use the source afterwards: it is destroyed when the pool is full, otherwise
// deactivated and kept for the next sound.
void AudioManager::RecycleAudioSource(eng::AudioSource& source) {
    if (static_cast<int>(audioSourcePool_.size()) >= maxSourcePoolCount) {
        eng::Destroy(source.gameObject());
        return;
    }
    source.gameObject().SetActive(false);
    audioSourcePool_.emplace_back(source);
}

}  // namespace wg
