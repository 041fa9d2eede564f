#pragma once
// The rise of a pooled floating text: from where it is shown it rises and
// fades over `riseSeconds`, then returns to its pool. It follows scaled time
// but not the battle status, so it keeps rising while the battle is paused.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng::render {
class SpriteRenderer;
}

namespace wg {

class FloatingRise : public eng::Component {
public:
    float riseHeight = 0.8f;   // authored: world units
    float riseSeconds = 0.8f;  // authored

    void InitPoolName(std::string_view poolName) { poolName_ = std::string(poolName); }
    const std::string& poolName() const { return poolName_; }
    // Starts the rise from the current position; a running one starts over.
    void PlayUpAnim();
    // Back to the pool (destroyed when it is full or unknown).
    void OnPlayUpEnd();
    bool IsRising() const;

protected:
    void OnDisable() override;
    // The pictures that fade with the rise, from their authored colours.
    virtual void SetAlpha(float alpha) = 0;

private:
    std::string poolName_;
    eng::TweenHandle rise_;
};

}  // namespace wg
