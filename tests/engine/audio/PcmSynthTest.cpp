/*
 * Checks the samples that SynthesizePcm makes from a clip's tones, and the bounds within which a
 * clip is accepted. Tone builds test tones without fades, and ZeroCrossings measures pitch by
 * counting sign changes. Clips that cannot be played are tested on two paths: the JSON decoder
 * refuses them with a log message, and the synthesiser returns no samples for clips built in code.
 */
#include "engine/audio/PcmSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "support/CaseName.h"

namespace eng {
namespace {

using ::test::PrintTo;

// Low enough to keep the buffers small and easy to count in: 0.1 s is 800 samples.
constexpr int kRate = 8000;

// Attack and release are set to zero, so a tone has its full level from the first sample to the
// last. A test that needs fades sets them itself.
AudioTone Tone(AudioWave wave, float frequency, float duration, float frequencyEnd = 0.0f) {
    AudioTone tone;
    tone.wave = wave;
    tone.frequency = frequency;
    tone.frequencyEnd = frequencyEnd;
    tone.duration = duration;
    tone.attack = 0.0f;
    tone.release = 0.0f;
    return tone;
}

// Counts sign changes within [from, to), with zero taken as positive. A wave crosses twice per
// cycle, so 100 Hz over 0.1 s gives about 20.
int ZeroCrossings(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) count += (pcm[i - 1] < 0) != (pcm[i] < 0);
    return count;
}

TEST(PcmSynthTest, LengthIsTheSumOfTheTonesAndARestIsSilent) {
    AudioClip clip;
    // A frequency of 0 makes the middle tone a rest. It fills samples 800 to 1199.
    clip.tones = {Tone(AudioWave::Square, 440.0f, 0.1f), Tone(AudioWave::Sine, 0.0f, 0.05f),
                  Tone(AudioWave::Noise, 300.0f, 0.1f)};
    const auto pcm = SynthesizePcm(clip, kRate);
    ASSERT_EQ(pcm.size(), 800u + 400u + 800u);
    EXPECT_TRUE(std::all_of(pcm.begin() + 800, pcm.begin() + 1200, [](std::int16_t s) { return s == 0; }))
        << "the rest between two tones is silence";
    EXPECT_TRUE(std::any_of(pcm.begin(), pcm.begin() + 800, [](std::int16_t s) { return s != 0; }));
    EXPECT_TRUE(std::any_of(pcm.begin() + 1200, pcm.end(), [](std::int16_t s) { return s != 0; }));
}

TEST(PcmSynthTest, SlideRaisesThePitchFromStartToEnd) {
    AudioClip clip;
    clip.tones = {Tone(AudioWave::Sine, 200.0f, 1.0f, 800.0f)};
    const auto pcm = SynthesizePcm(clip, kRate);
    const int early = ZeroCrossings(pcm, 0, 800);     // first tenth: about 200-260 Hz
    const int late = ZeroCrossings(pcm, 7200, 8000);  // last tenth: about 740-800 Hz
    // The slide averages about 230 Hz in the first tenth of a second, which is 23 cycles with two
    // crossings each. The last tenth averages 770 Hz, hence 77 cycles. The margin of 6 allows for
    // where the window cuts the wave.
    EXPECT_NEAR(early, 2 * 23, 6);
    EXPECT_NEAR(late, 2 * 77, 6);
}

TEST(PcmSynthTest, EnvelopeFadesInAndOutAndVolumeScalesWithHeadroom) {
    AudioTone tone = Tone(AudioWave::Square, 100.0f, 0.2f);
    tone.attack = 0.05f;
    tone.release = 0.05f;
    AudioClip clip;
    clip.tones = {tone};
    const auto pcm = SynthesizePcm(clip, kRate);
    EXPECT_LT(std::abs(pcm.front()), 200) << "starts from silence";
    EXPECT_LT(std::abs(pcm.back()), 200) << "ends in silence, no click";
    // Sample 800 is at 0.1 s, the middle of the tone. The attack ends at sample 400 and the
    // release starts at 1200, so the level is full here.
    const int peak = std::abs(pcm[800]);
    EXPECT_GT(peak, 15000);
    // A 16-bit sample goes up to 32767, so this leaves about a quarter of the range or more.
    EXPECT_LT(peak, 24000) << "a full-volume voice leaves room for others";
}

TEST(PcmSynthTest, NoiseIsTheSameEveryTime) {
    AudioClip clip;
    clip.tones = {Tone(AudioWave::Noise, 1.0f, 0.05f)};
    // Noise has to start from the same state on every call rather than carry it over from the last
    // one.
    EXPECT_EQ(SynthesizePcm(clip, kRate), SynthesizePcm(clip, kRate));
}

struct UnplayableClipCase {
    const char* name;
    std::string json;
    // A part of the message that gives the reason, so a clip refused for some other reason fails
    // the case.
    std::string logged;
};

void PrintTo(const UnplayableClipCase& c, std::ostream* out) { *out << c.name; }

class UnplayableClip : public testing::TestWithParam<UnplayableClipCase> {};

TEST_P(UnplayableClip, IsRefusedByTheDecoderAndNeverSynthesised) {
    const LogCapture log;
    EXPECT_EQ(AudioClip::Decode(GetParam().json, "Audio/Music/LobbyLoop"), nullptr);
    EXPECT_TRUE(log.Contains("声音资源无效 Audio/Music/LobbyLoop")) << GetParam().logged;
    EXPECT_TRUE(log.Contains(GetParam().logged));
}

// The third case adds up to 180 s, which shows that the limit applies to the whole clip and not
// just to a single tone.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayableClip,
    testing::Values(UnplayableClipCase{"NoTones", R"({"tones":[]})", "没有音"},
                    UnplayableClipCase{"BillionSecondTone", R"({"tones":[{"duration":1e9}]})", "超过上限"},
                    UnplayableClipCase{"TonesTooLongTogether",
                                       R"({"tones":[{"duration":60},{"duration":60},{"duration":60}]})", "超过上限"},
                    UnplayableClipCase{"NegativeDuration", R"({"tones":[{"duration":-1}]})", "为负"}),
    test::kCaseName);

TEST(PcmSynthTest, ClipMadeInCodeBeyondTheBoundsGivesNoSamples) {
    // No decoder stands in front of these clips, so the synthesiser has to check the length itself
    // before it sizes a buffer. NaN needs care because every ordered comparison with it is false,
    // so a plain "too long" test would let it through.
    for (const float duration :
         {1e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        AudioClip clip;
        clip.tones = {Tone(AudioWave::Sine, 440.0f, duration)};
        EXPECT_TRUE(SynthesizePcm(clip, kRate).empty()) << duration;
    }
    AudioClip longest;
    longest.tones = {Tone(AudioWave::Sine, 440.0f, kMaxClipSeconds)};
    // The limit itself is still allowed, and the clip comes out at its full length.
    EXPECT_EQ(SynthesizePcm(longest, kRate).size(), static_cast<std::size_t>(kMaxClipSeconds) * kRate);
}

}  // namespace
}  // namespace eng
