#include "engine/render/SpriteRenderer.h"

#include "engine/runtime/Runtime.h"

namespace eng::render {

SpriteId SpriteRenderer::Resolve(const SpriteCatalogue& catalogue) {
    if (resolvedRevision_ != catalogue.revision() || resolvedName_ != sprite) {
        resolved_ = catalogue.Find(sprite);
        resolvedName_ = sprite;
        resolvedRevision_ = catalogue.revision();
    }
    return resolved_;
}

void SpriteRenderer::OnEnable() { Runtime::Get().render().AddRenderer(*this); }

void SpriteRenderer::OnDisable() { Runtime::Get().render().RemoveRenderer(*this); }

}  // namespace eng::render
