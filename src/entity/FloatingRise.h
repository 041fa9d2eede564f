#pragma once
// The rise of a pooled floating text: from where it is shown it rises (easing
// out) and fades over `riseSeconds`, then returns to its pool. It steps itself
// on scaled time but not by the battle status, so it keeps rising while the
// battle is paused; no tween or delayed step is made per rise, so showing one
// allocates nothing once its pool is warm.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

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
    bool IsShowing() const { return rising_; }
    // Rises started on this object so far: tells one showing of a pooled
    // object from a later one.
    std::uint32_t showCount() const { return riseCount_; }

protected:
    void Update() override;
    void OnDisable() override { rising_ = false; }
    // The pictures that fade with the rise, from their authored colours.
    virtual void SetAlpha(float alpha) = 0;

private:
    // Places and fades the text for progress t in [0, 1].
    void Show(float t);

    std::string poolName_;
    eng::Vec3 from_{};
    float elapsed_ = 0.0f;  // seconds of this rise
    bool rising_ = false;
    std::uint32_t riseCount_ = 0;
};

}  // namespace wg
