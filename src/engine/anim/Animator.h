#pragma once
// A node's sprite animation: plays the states of its clip set on scaled time
// and shows the current frame on the node's sprite renderer, when it has one.
// The clip set is an asset (`clips`, an address) or given in code.
#include <memory>
#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {

namespace render {
class SpriteRenderer;
}

class Animator : public Component {
public:
    std::string clips;  // asset address of the SpriteAnimation; authored

    void SetClips(std::shared_ptr<const SpriteAnimation> clipSet);
    // Loads the clip set at `address` (as `clips` does when the node is created)
    // and plays it once it arrives; a state asked for meanwhile waits for it.
    void LoadClips(const std::string& address);
    // Starts `state` from its beginning (or keeps it playing without `fromStart`).
    void Play(std::string_view state, bool fromStart = true);
    // Empty before the clips have loaded.
    const std::string& CurrentSprite() const;
    const std::string& CurrentStateName() const;
    // How far the current state has played: 1 at the end of a play-through.
    float NormalizedTime() const;
    bool HasClips() const { return player_ != nullptr; }
    SpriteAnimator* player() { return player_.get(); }

    ENG_REFLECT(Animator, clips)

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowFrame();

    std::unique_ptr<SpriteAnimator> player_;
    Handle<render::SpriteRenderer> renderer_;  // on the same node, found in Awake
    std::string pendingState_;                 // asked for before the clips arrived
};

}  // namespace eng
