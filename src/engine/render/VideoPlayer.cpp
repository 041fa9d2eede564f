/*
 * Looks up a clip's frames once, then turns elapsed time into a frame index and redraws when that
 * index changes. Changing clip after the lookup has no effect. SetTargetTexture redraws by itself
 * because Update would otherwise leave a new target untouched until the next frame change.
 */
#include "engine/render/VideoPlayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"

namespace eng::render {

const std::vector<SpriteId>& VideoPlayer::Frames() {
    if (framesFound_) return frames_;
    framesFound_ = true;
    const SpriteCatalogue& sprites = Runtime::Get().render().sprites();
    // Stops at the first gap: with _0, _1 and _3 present, two frames are found.
    for (int i = 0;; ++i) {
        const std::string name = clip + "_" + std::to_string(i);
        if (!sprites.Contains(name)) break;
        frames_.push_back(sprites.Find(name));
    }
    if (frames_.empty() && sprites.Contains(clip)) frames_.push_back(sprites.Find(clip));
    if (frames_.empty()) Log::Error("视频帧不存在 {}", clip);
    if (frameRate <= 0.0f) Log::Error("视频帧率无效，停在首帧 {} {}", frameRate, clip);
    return frames_;
}

void VideoPlayer::SetTargetTexture(CaptureId texture) {
    target_ = texture;
    if (frame_ >= 0) Show(frame_);
}

void VideoPlayer::Start() {
    if (!Frames().empty() && frame_ < 0) Show(0);
}

void VideoPlayer::Update() {
    const auto& frames = Frames();
    if (frames.empty()) return;
    elapsed_ += Runtime::Get().time().unscaledDeltaTime();
    const double played = frameRate > 0.0f ? std::floor(elapsed_ * frameRate) : 0.0;
    // With 4 frames at 12 per second, 0.5 s gives 6 played, so frame 2.
    const int next = static_cast<int>(std::fmod(played, static_cast<double>(frames.size())));
    if (next != frame_) Show(next);
}

void VideoPlayer::Show(int frame) {
    frame_ = frame;
    Renderer* renderer = Runtime::Get().render().renderer();
    if (renderer != nullptr && target_.valid()) renderer->DrawSpriteInto(target_, frames_[frame]);
}

}  // namespace eng::render
