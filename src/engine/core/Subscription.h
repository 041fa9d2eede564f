#pragma once
// Holds one listener in its channel: ending or destroying the subscription
// removes the listener, which is never called again. For holders that are not
// components (tools, tests); components add listeners under their own name and
// those end with them.
#include <memory>
#include <utility>

#include "engine/core/OwnerBound.h"

namespace eng {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<OwnerBound> listener) : listener_(std::move(listener)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    ~Subscription() { End(); }

    void End() {
        if (const std::shared_ptr<OwnerBound> listener = std::exchange(listener_, nullptr)) listener->End();
    }

private:
    std::shared_ptr<OwnerBound> listener_;
};

}  // namespace eng
