/*
 * Plays short synthesised clips through the SDL mixer output and checks voices by their ids: when
 * a voice counts as playing, what happens when there is nothing to play, and what happens when no
 * channel is free. The dummy audio driver stands in for a sound card.
 */
#include "sdl/SdlMixerAudioOutput.h"

#include <gtest/gtest.h>

#include <memory>

#include "sdl/SdlTestEnvironment.h"

namespace eng::sdl {
namespace {

std::shared_ptr<const AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    AudioTone tone;
    tone.duration = seconds;
    clip->tones = {tone};
    return clip;
}

class SdlMixerAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver variables when its audio starts, so they must be set before Open.
        test::UseHeadlessDrivers();
        output_ = SdlMixerAudioOutput::Open();
        ASSERT_NE(output_, nullptr);
    }
    std::unique_ptr<SdlMixerAudioOutput> output_;
};

// Both voices share one clip object, so the cache must hold a single entry. Two seconds of sound
// keep the second voice going until the last check on it.
TEST_F(SdlMixerAudioOutputTest, VoicesPlayUntilStoppedAndEachClipIsSynthesisedOnce) {
    const auto music = Clip(2.0f);
    const VoiceId first = output_->Play(music, 0.5f, true);
    const VoiceId second = output_->Play(music, 1.0f, false);
    EXPECT_TRUE(output_->IsPlaying(first));
    EXPECT_TRUE(output_->IsPlaying(second));
    EXPECT_EQ(output_->cachedClipCount(), 1u);
    output_->Stop(first);
    output_->Advance(0.016f);
    EXPECT_FALSE(output_->IsPlaying(first));
    EXPECT_TRUE(output_->IsPlaying(second));
    output_->SetVolume(first, 1.0f);  // a stopped voice ignores changes
    EXPECT_FALSE(output_->IsPlaying(first));
}

// A valid id does not mean that a sound was started: a null clip also gives one. Callers can
// therefore keep and query whatever Play returns, and even a default id may be asked about.
TEST_F(SdlMixerAudioOutputTest, NothingToPlayGivesAVoiceThatIsNotPlaying) {
    const VoiceId none = output_->Play(nullptr, 1.0f, false);
    EXPECT_TRUE(none.valid());
    EXPECT_FALSE(output_->IsPlaying(none));
    EXPECT_FALSE(output_->IsPlaying(VoiceId{}));
}

TEST_F(SdlMixerAudioOutputTest, WithEveryChannelBusyANewSoundIsDroppedNotStolen) {
    // Five seconds are long enough that no channel falls free before the extra sound is tried.
    const auto clip = Clip(5.0f);
    VoiceId firstVoice;
    for (int i = 0; i < SdlMixerAudioOutput::kChannels; ++i) {
        const VoiceId v = output_->Play(clip, 1.0f, true);
        if (i == 0) firstVoice = v;
    }
    const VoiceId extra = output_->Play(clip, 1.0f, false);
    EXPECT_FALSE(output_->IsPlaying(extra));
    EXPECT_TRUE(output_->IsPlaying(firstVoice));
}

}  // namespace
}  // namespace eng::sdl
