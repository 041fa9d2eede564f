#pragma once
// Gives a video view a picture buffer of the full-screen capture size: the
// RawImage at `rawImagePath` shows it in white, and the VideoPlayer at
// `videoPlayerPath` (paths below this node; empty for this node) draws into
// it. The buffer goes back to the renderer when the view is destroyed.
#include <string>

#include "engine/json/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace wg {

class VideoScaleImage : public eng::Component {
public:
    std::string rawImagePath;     // authored
    std::string videoPlayerPath;  // authored

    ENG_REFLECT(VideoScaleImage, rawImagePath, videoPlayerPath)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Find(const std::string& path, const char* what) const;

    eng::render::CaptureId renderTexture_;
};

}  // namespace wg
