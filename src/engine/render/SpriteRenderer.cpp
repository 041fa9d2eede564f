/*
 * Registers the component with the render system while it is enabled, and resolves its sprite name
 * through a cache of its own.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"

namespace eng::render {

SpriteId SpriteRenderer::Resolve(const SpriteCatalogue& catalogue) { return resolved_.Resolve(catalogue, sprite); }

void SpriteRenderer::OnEnable() { Runtime::Get().render().AddRenderer(*this); }

void SpriteRenderer::OnDisable() { Runtime::Get().render().RemoveRenderer(*this); }

}  // namespace eng::render
