/*
 * Builds clips from JSON text and decides which are playable. Decode fills a new clip from the
 * parsed object and hands it out when Problem returns an empty string; otherwise it logs the
 * address and returns null. Length works on unchecked clips as well.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace eng {

float AudioClip::Length() const {
    float length = 0.0f;
    // A negative duration counts as zero, so durations of 0.5, -0.2 and 0.3 give 0.8.
    for (const auto& tone : tones) length += std::max(tone.duration, 0.0f);
    return length;
}

std::string AudioClip::Problem() const {
    if (tones.empty()) return "没有音";
    if (tones.size() > kMaxClipTones) return fmt::format("音数 {} 超过上限 {}", tones.size(), kMaxClipTones);
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const AudioTone& t = tones[i];
        // Must come before the comparisons below: NaN compares false with everything and would
        // pass them.
        for (const float value : {t.frequency, t.frequencyEnd, t.duration, t.volume, t.attack, t.release}) {
            if (!std::isfinite(value)) return fmt::format("第 {} 个音的数值无效", i);
        }
        if (t.duration < 0.0f || t.attack < 0.0f || t.release < 0.0f) return fmt::format("第 {} 个音的时长为负", i);
        if (t.duration > kMaxClipSeconds) return fmt::format("第 {} 个音的时长超过上限 {} 秒", i, kMaxClipSeconds);
    }
    // Summed in double: a float sum of huge durations could itself overflow.
    double length = 0.0;
    for (const auto& tone : tones) length += tone.duration;
    // The per-tone limit does not bound the sum: two tones of 70 seconds pass it and are refused
    // here at 140.
    if (length > kMaxClipSeconds) return fmt::format("总时长超过上限 {} 秒", kMaxClipSeconds);
    return {};
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view text, std::string_view address) {
    const auto document = json::Parse(text);
    if (!document || !document->is_object()) {
        Log::Error("声音资源格式错误 {}", address);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    json::ReadContext ctx{std::string(address)};
    json::FromJson(*document, *clip, ctx);
    if (const std::string problem = clip->Problem(); !problem.empty()) {
        Log::Error("声音资源无效 {}: {}", address, problem);
        return nullptr;
    }
    return clip;
}

}  // namespace eng
