#pragma once
// The text that rises over the hero at a revive; its picture is authored.
#include <string>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "entity/FloatingRise.h"

namespace eng::render {
class SpriteRenderer;
}

namespace wg {

class RelifeText : public FloatingRise {
public:
    std::string tipText = "tipText";  // authored: path of the text's picture

    ENG_REFLECT(RelifeText, riseHeight, riseSeconds, tipText)

protected:
    void Awake() override;
    void SetAlpha(float alpha) override;

private:
    eng::Handle<eng::render::SpriteRenderer> picture_;
};

}  // namespace wg
