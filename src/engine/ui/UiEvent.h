#pragma once
// The listener list of a widget event (a click, a changed value). Listeners run
// in the order they were added; Invoke calls the listeners present when it
// started, except those whose owner was disabled or destroyed meanwhile, so a
// listener may add or remove listeners (or destroy the widget).
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/core/ListenerList.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace eng::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Calls `listener` until `span` of `owner`'s life is over, and never after.
    void AddListener(Component& owner, Listener listener, OwnerBound::Span span = OwnerBound::Span::UntilDisabled) {
        owner.Hold(list_->Add(std::nullopt, std::move(listener)), span);
    }
    // Calls `listener` while the subscription lasts.
    Subscription Subscribe(Listener listener) { return Subscription(list_->Add(std::nullopt, std::move(listener))); }

    std::size_t listenerCount() const { return list_->Count(); }

    void Invoke(Args... args) const { list_->Invoke(args...); }

private:
    // Widget listeners are not removed by key: they end with their owner.
    using List = ListenerList<std::monostate, Args...>;
    // Shared with the links, which may outlive the widget.
    const std::shared_ptr<List> list_ = List::Make();
};

}  // namespace eng::ui
