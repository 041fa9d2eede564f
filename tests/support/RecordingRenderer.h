#pragma once
// A renderer that draws nothing and records what it was asked: render
// textures made (with their sizes), camera captures into them, sprites drawn
// into them and releases. A fixture member installed on the runtime outlives
// the runtime's own teardown, so releases made while it goes are recorded too.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace test {

class RecordingRenderer final : public eng::render::Renderer {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    void Submit(const eng::render::DrawList&, eng::Color) override {}
    eng::render::CaptureId CaptureMainCamera() override { return Make({}); }
    void ReleaseCapture(eng::render::CaptureId capture) override {
        released.push_back(capture);
        live.erase(capture.value);
    }
    eng::render::CaptureId CreateRenderTexture(int width, int height) override { return Make({width, height}); }
    void CaptureMainCameraInto(eng::render::CaptureId texture) override { capturedInto.push_back(texture); }
    void DrawSpriteInto(eng::render::CaptureId texture, eng::render::SpriteId sprite) override {
        spritesDrawn.emplace_back(texture, sprite);
    }

    std::map<std::uint32_t, Size> live;  // by id
    std::vector<Size> created;
    std::vector<eng::render::CaptureId> capturedInto;
    std::vector<std::pair<eng::render::CaptureId, eng::render::SpriteId>> spritesDrawn;
    std::vector<eng::render::CaptureId> released;

private:
    eng::render::CaptureId Make(Size size) {
        const eng::render::CaptureId id{next_++};
        live.emplace(id.value, size);
        created.push_back(size);
        return id;
    }
    std::uint32_t next_ = 1;
};

}  // namespace test
