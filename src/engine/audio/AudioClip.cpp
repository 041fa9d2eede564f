#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace eng {

float AudioClip::Length() const {
    float length = 0.0f;
    for (const auto& tone : tones) length += std::max(tone.duration, 0.0f);
    return length;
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
    if (clip->tones.empty()) {
        Log::Error("声音资源没有音 {}", address);
        return nullptr;
    }
    return clip;
}

}  // namespace eng
