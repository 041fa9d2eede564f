#pragma once
// Draws one catalogue sprite at its node: pivot on the node's position, sized
// by the sprite's pixels per unit times the node's scale (a negative x scale
// mirrors), turned by the node's rotation.
#include <string>

#include "engine/core/Color.h"
#include "engine/json/Reflect.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/scene/Component.h"

namespace eng::render {

class SpriteRenderer : public Component {
public:
    std::string sprite;                                  // authored: catalogue name
    SortingLayer sortingLayer = SortingLayer::Entities;  // authored
    int order = 0;                                       // authored: order within the layer
    Color color = Color::White();                        // authored: tint; alpha is transparency
    float hitFlash = 0.0f;                               // 0..1: strength of the white hit flash
    float dissolve = 0.0f;                               // 0..1: how far the sprite has dissolved away

    // The catalogue id of `sprite`, looked up again only when the name or the
    // catalogue changed.
    SpriteId Resolve(const SpriteCatalogue& catalogue);

    ENG_REFLECT(SpriteRenderer, sprite, sortingLayer, order, color, hitFlash, dissolve)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    int registryIndex_ = -1;  // slot in the render system's list
    SpriteNameCache resolved_;
};

}  // namespace eng::render
