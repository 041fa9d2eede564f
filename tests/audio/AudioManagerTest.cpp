/*
 * Drives the audio manager through frames of a running game and judges it from outside, by the
 * simulated output's playing voices and by the number of idle sources. Clips are registered as
 * virtual assets before the game starts. A clip asked for the first time starts a frame later, so
 * the cases run frames between a request and its check. The cases cover the spacing of effects,
 * music changes and fades, requests overtaken while loading, and the source pool's size.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioOutput.h"
#include "support/CaseName.h"
#include "support/GameTest.h"

namespace {

using ::test::PrintTo;
using wg::AudioManager;

constexpr const char* kHit = "audio/test_hit";
constexpr const char* kLobbyBgm = "audio/test_lobby";
constexpr const char* kBattleBgm = "audio/test_battle";

// Registers the three clips in its constructor, before StartGame. The hit lasts 0.05 s, three
// frames, so it is over well before a second request 0.1 s later. The tracks last 4 s, longer than
// the longest wait in the music cases, 2.5 s.
class AudioManagerTest : public test::GameTest {
protected:
    AudioManagerTest() {
        runtime().assets().AddVirtual(kHit, R"({"tones":[{"wave":4,"duration":0.05}]})");
        runtime().assets().AddVirtual(kLobbyBgm, R"({"tones":[{"frequency":220,"duration":4}]})");
        runtime().assets().AddVirtual(kBattleBgm, R"({"tones":[{"frequency":330,"duration":4}]})");
    }

    AudioManager& audio() { return *AudioManager::Instance(); }
    // The cast is unchecked, so it holds only while the test runtime's audio output is a
    // SimulatedAudioOutput.
    const eng::SimulatedAudioOutput& output() {
        return static_cast<const eng::SimulatedAudioOutput&>(runtime().audio());
    }
    // Runs one frame to settle the start, then the given time. Most cases pass 1 s because a
    // request right after the start is skipped, as the RightAfterStart case shows.
    void StartAt(float seconds) {
        StartGame();
        Frames(1);
        RunFor(seconds);
    }
    // Adds a half to round to the nearest frame, since float error could otherwise drop one: 0.1 s
    // less one frame comes to about 5.0 and must give 5, not 4.
    void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

struct EffectSpacing {
    const char* name;
    float firstAt;  // seconds of game time
    float gap;      // seconds between the two requests
    int sounds;
};

class EffectSpacingTest : public AudioManagerTest, public ::testing::WithParamInterface<EffectSpacing> {};

// Sums the voices playing one frame after each request. At 0.1 s apart the first hit counts 1, has
// ended by the second request, and that one is skipped: 1 in total. At 0.25 s both sound: 2.
TEST_P(EffectSpacingTest, SameSoundWithinAFifthOfASecondIsSkipped) {
    const auto& c = GetParam();
    StartAt(c.firstAt);
    int sounds = 0;
    audio().PlayEffect(kHit);
    Frames(1);  // the sound loads and starts
    sounds += static_cast<int>(output().playingCount());
    // The frame already run belongs to the gap, so it is taken off here.
    RunFor(c.gap - 1.0f / 60.0f);
    audio().PlayEffect(kHit);
    Frames(1);
    sounds += static_cast<int>(output().playingCount());
    EXPECT_EQ(sounds, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectSpacingTest,
                         ::testing::Values(EffectSpacing{"TenthApart", 1.0f, 0.1f, 1},
                                           EffectSpacing{"QuarterApart", 1.0f, 0.25f, 2},
                                           EffectSpacing{"RightAfterStart", 0.0f, 0.1f, 0}),
                         test::kCaseName);

TEST_F(AudioManagerTest, SwitchingMusicOffAndOnReplaysTheLastTrackWithAFadeIn) {
    StartAt(1.0f);
    audio().PlayMusic(kLobbyBgm, false);
    Frames(2);
    ASSERT_TRUE(audio().IsInPlayMusic());
    audio().SetCanPlayMusic(false);
    EXPECT_FALSE(audio().IsInPlayMusic());
    EXPECT_EQ(eng::Settings::Shared().GetInt("Music", 1), 0);
    audio().SetCanPlayMusic(true);
    Frames(2);
    ASSERT_TRUE(audio().IsInPlayMusic());
    EXPECT_EQ(audio().GetCurMusicPath(), kLobbyBgm);
    EXPECT_EQ(output().playingCount(), 1u);
    // Looks for the first voice id from 1 to 99 with a volume that is not negative, and gives -1
    // if none has. It works as the music's volume only while a single voice plays.
    const auto volume = [&] {
        for (std::uint32_t v = 1; v < 100; ++v)
            if (output().VolumeOf(eng::VoiceId{v}) >= 0.0f) return output().VolumeOf(eng::VoiceId{v});
        return -1.0f;
    };
    // The fade is still under way about 1 s after the switch and must be complete after about 2.1
    // s.
    RunFor(1.0f);
    EXPECT_GT(volume(), 0.0f);
    EXPECT_LT(volume(), 1.0f) << "still fading in after 1 s";
    RunFor(1.1f);
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(AudioManagerTest, MusicChangeWithFadeInCrossFadesAndTheOldSourceReturnsToThePool) {
    StartAt(1.0f);
    audio().PlayMusic(kLobbyBgm, false);
    Frames(2);
    const std::size_t idle = audio().idleSourceCount();
    audio().PlayMusic(kBattleBgm, true);
    Frames(2);
    EXPECT_EQ(output().playingCount(), 2u) << "both play while they cross-fade";
    RunFor(2.5f);
    EXPECT_EQ(output().playingCount(), 1u);
    EXPECT_EQ(audio().idleSourceCount(), idle) << "one taken for the new track, the old one back";
}

TEST_F(AudioManagerTest, PlayingTheCurrentMusicAgainWithoutForceChangesNothing) {
    StartAt(1.0f);
    audio().PlayMusic(kLobbyBgm, false);
    Frames(2);
    // Taken after the first track has its source, so a second source drawn for the repeated
    // request would show as a lower number.
    const std::size_t idle = audio().idleSourceCount();
    audio().PlayMusic(kLobbyBgm, true);
    Frames(2);
    EXPECT_EQ(output().playingCount(), 1u);
    EXPECT_EQ(audio().idleSourceCount(), idle);
}

// The observed fault: the battle track, still loading when the lobby track
// (already loaded) was asked for again, replaced it on arrival.
TEST_F(AudioManagerTest, TrackThatArrivesAfterALaterRequestStaysSilent) {
    StartAt(1.0f);
    audio().PlayMusic(kLobbyBgm, false);
    Frames(2);
    audio().PlayMusic(kBattleBgm, false);  // loads over the next frame
    audio().PlayMusic(kLobbyBgm, false);   // cached: plays at once
    // Finds the id of the playing voice, with 0 for none, as the search starts at 1. The count
    // alone would not tell the lobby track from a battle track that took its place.
    const auto playingVoice = [&] {
        for (std::uint32_t v = 1; v < 100; ++v)
            if (output().VolumeOf(eng::VoiceId{v}) >= 0.0f) return v;
        return 0u;
    };
    const std::uint32_t lobbyVoice = playingVoice();
    ASSERT_NE(lobbyVoice, 0u);

    Frames(3);

    EXPECT_EQ(output().playingCount(), 1u);
    EXPECT_EQ(playingVoice(), lobbyVoice) << "the lobby track plays on";
    EXPECT_EQ(audio().GetCurMusicPath(), kLobbyBgm);
    audio().PlayMusic(kBattleBgm, false);
    Frames(1);
    EXPECT_NE(playingVoice(), lobbyVoice) << "asking for the battle track now plays it";
}

TEST_F(AudioManagerTest, StoppingALoopingSoundBeforeItLoadedKeepsItSilent) {
    StartAt(1.0f);
    // The id is handed out before the clip has loaded, so the stop must also cancel a start that
    // is still pending. Three frames give the load time to finish.
    const int id = audio().PlayEffect(kHit, true);
    audio().StopEffect(id);
    Frames(3);
    EXPECT_EQ(output().playingCount(), 0u);
}

TEST_F(AudioManagerTest, NonLoopingEffectReturnsItsSourceWhenItEnds) {
    StartAt(1.0f);
    const std::size_t idle = audio().idleSourceCount();
    audio().PlayEffect(kHit);
    Frames(1);
    EXPECT_EQ(audio().idleSourceCount(), idle - 1);
    RunFor(0.2f);
    EXPECT_EQ(audio().idleSourceCount(), idle);
}

TEST_F(AudioManagerTest, PoolKeepsAtMostTwentyIdleSources) {
    StartAt(1.0f);
    // Each loop gets its own path, because the spacing rule would skip repeats of one sound.
    // Stopping 25 voices offers 25 sources back, and the pool stays at 20.
    for (int i = 0; i < 25; ++i) {
        runtime().assets().AddVirtual("audio/loop" + std::to_string(i), R"({"tones":[{"duration":1}]})");
        audio().PlayEffect("audio/loop" + std::to_string(i), true);
    }
    Frames(1);
    ASSERT_EQ(output().playingCount(), 25u);
    audio().StopAllEffect();
    EXPECT_EQ(audio().idleSourceCount(), 20u);
    EXPECT_EQ(output().playingCount(), 0u);
}

struct StartSwitches {
    const char* name;
    int music;
    int effects;
    std::size_t pooled;
};

class AudioStartTest : public AudioManagerTest, public ::testing::WithParamInterface<StartSwitches> {};

TEST_P(AudioStartTest, StartBuildsThePoolOnlyWhenSomethingMayPlay) {
    // The switches must be stored before the game starts, since the pool is built during the
    // start. MusicOnly shows that one switch is enough for the five sources.
    eng::Settings::Shared().SetInt("Music", GetParam().music);
    eng::Settings::Shared().SetInt("Audio", GetParam().effects);
    StartAt(0.0f);
    EXPECT_EQ(audio().idleSourceCount(), GetParam().pooled);
    EXPECT_EQ(audio().PlayEffect(kHit), GetParam().effects == 1 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioStartTest,
                         ::testing::Values(StartSwitches{"BothOn", 1, 1, 5}, StartSwitches{"MusicOnly", 1, 0, 5},
                                           StartSwitches{"BothOff", 0, 0, 0}),
                         test::kCaseName);

}  // namespace
