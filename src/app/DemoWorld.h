#pragma once
// A small scene that shows the built-in look until the launch screen exists:
// wasteland ground with props, the hero in the middle, a ring of monsters (one
// flashing, one dissolving), pickups and bullets, and a currency bar drawn in
// screen space.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace eng {
class Scene;
}

namespace wg::app {

class DemoWorld : public eng::Component {
public:
    // Creates the demo's nodes under a new root of the active scene.
    static DemoWorld& Create(eng::Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Build();
    void DrawCurrencyBar(eng::render::DrawList& list) const;

    eng::Handle<eng::render::SpriteRenderer> hero_;
    eng::Handle<eng::render::SpriteRenderer> flashing_;
    eng::Handle<eng::render::SpriteRenderer> dissolving_;
    int screenLayer_ = 0;
    float clock_ = 0.0f;
};

}  // namespace wg::app
