#pragma once
// Something that must not outlast a span of its owner's life: a listener added
// by a component, say. The owner ends it once the span is over
// (`Component::Hold`); a `Subscription` ends it for holders that are not
// components.
namespace eng {

class OwnerBound {
public:
    enum class Span {
        UntilDisabled,   // the owner is disabled, its node deactivated, or destroyed
        UntilDestroyed,  // the owner's node is destroyed
    };

    virtual ~OwnerBound() = default;

    // Idempotent, from any thread. Once it returns the thing has no effect any more.
    virtual void End() = 0;
    // True once there is nothing left to end (ended, or undone by other means).
    virtual bool Ended() const = 0;
};

}  // namespace eng
