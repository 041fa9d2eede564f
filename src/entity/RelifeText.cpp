/*
 * Finds the picture at the authored path, or on its own node if the path is missing, and fades it
 * by changing only its alpha.
 */
#include "entity/RelifeText.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace wg {

void RelifeText::Awake() {
    eng::GameObject* node = gameObject().Find(tipText);
    if (node == nullptr) node = &gameObject();
    picture_ = eng::Handle<eng::render::SpriteRenderer>(node->GetComponent<eng::render::SpriteRenderer>());
}

void RelifeText::SetAlpha(float alpha) {
    if (eng::render::SpriteRenderer* picture = picture_.Get()) picture->color.a = alpha;
}

}  // namespace wg
