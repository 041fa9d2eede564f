#pragma once
// Plays a video into a render texture. Our videos are sprite frame sequences
// of the art catalogue: the frames "<clip>_0", "<clip>_1", ... an art file
// makes of an animated sprite (or the sprite `clip` alone), shown at
// `frameRate` frames per second, looping, on unscaled time — a video keeps its
// own pace under the battle's double speed. The frame changes whether or not
// anything is drawn; only an installed renderer and a valid target turn it
// into pixels.
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/scene/Component.h"

namespace eng::render {

class VideoPlayer : public Component {
public:
    std::string clip;         // authored: art sprite id
    float frameRate = 12.0f;  // authored: frames per second

    // Where the frames go; the current frame is drawn into it at once.
    void SetTargetTexture(CaptureId texture);
    CaptureId targetTexture() const { return target_; }
    // Index of the frame showing; -1 when the clip has no frames.
    int frame() const { return frame_; }

    ENG_REFLECT(VideoPlayer, clip, frameRate)

protected:
    void Start() override;
    void Update() override;

private:
    const std::vector<SpriteId>& Frames();
    void Show(int frame);

    std::vector<SpriteId> frames_;
    bool framesFound_ = false;
    CaptureId target_;
    double elapsed_ = 0.0;  // seconds played
    int frame_ = -1;
};

}  // namespace eng::render
