#pragma once
// A typed, ordered multicast channel. Listeners are called synchronously, in the
// order they were added, with the raiser's arguments.
//
// Every listener ends with its owner: a component's listeners are removed when
// it is disabled, its node deactivated or destroyed, and are never called after
// that, not even by an invoke already under way. Other holders subscribe and
// keep the `eng::Subscription`. The list follows eng::ListenerList: an
// immutable snapshot, safe to change from any thread, cheap to raise empty.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/ListenerList.h"
#include "engine/core/Subscription.h"

namespace eng {
class Component;
}

namespace wg {

// Identity of a listener: the owner object and the method (or, for free
// callables, just a key object). Two listeners are equal when their keys are.
class ListenerKey {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static ListenerKey Of(const Owner* owner, Method method) {
        // Member function pointers cannot be compared across types or cast to
        // anything comparable, so the key keeps their bytes and their type.
        static_assert(sizeof(Method) <= kMethodBytes, "enlarge ListenerKey::kMethodBytes");
        ListenerKey key(owner, &typeid(Method));
        std::memcpy(key.method_.data(), &method, sizeof(Method));
        return key;
    }
    static ListenerKey Of(const void* key) { return ListenerKey(key, &typeid(void)); }

    bool operator==(const ListenerKey& o) const {
        return owner_ == o.owner_ && *methodType_ == *o.methodType_ && method_ == o.method_;
    }

private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

    ListenerKey(const void* owner, const std::type_info* methodType) : owner_(owner), methodType_(methodType) {}

    const void* owner_ = nullptr;
    const std::type_info* methodType_;
    std::array<unsigned char, kMethodBytes> method_{};
};

template <class... Args>
class CustomEvent {
public:
    using Callback = std::function<void(const Args&...)>;

    CustomEvent() = default;
    CustomEvent(const CustomEvent&) = delete;
    CustomEvent& operator=(const CustomEvent&) = delete;

    // Appends owner->method until `owner` is disabled or destroyed (add it in
    // OnEnable). The same listener may be added again; it is then called once
    // per addition.
    template <class Owner, class Method>
    requires std::derived_from<Owner, eng::Component> && std::is_member_function_pointer_v<Method> &&
        std::invocable<Method, Owner*, const Args&...>
    void AddListener(Owner* owner, Method method) {
        owner->Hold(list_->Add(ListenerKey::Of(owner, method),
                               [owner, method](const Args&... args) { std::invoke(method, owner, args...); }));
    }
    // Appends a callable of `owner`'s, identified by the owner alone, for as long.
    template <class Owner, class F>
    requires std::derived_from<Owner, eng::Component> &&
        (!std::is_member_function_pointer_v<F>)&&std::invocable<F&, const Args&...> void AddListener(Owner* owner,
                                                                                                     F callback) {
        owner->Hold(list_->Add(ListenerKey::Of(owner), Callback(std::move(callback))));
    }
    // Appends a callable that lasts as long as the returned subscription.
    eng::Subscription Subscribe(Callback callback) {
        return eng::Subscription(list_->Add(std::nullopt, std::move(callback)));
    }

    // Removes the last occurrence of an equal listener; no-op when there is none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Owner* owner, Method method) { list_->RemoveLast(ListenerKey::Of(owner, method)); }
    template <class Owner>
    void RemoveListener(const Owner* owner) {
        list_->RemoveLast(ListenerKey::Of(owner));
    }

    void RemoveAllListener() { list_->RemoveAll(); }

    void Invoke(const Args&... args) const { list_->Invoke(args...); }

    // The number of listeners in the current list (a listener added twice counts twice).
    std::size_t ListenerCount() const { return list_->Count(); }

private:
    using List = eng::ListenerList<ListenerKey, const Args&...>;
    // Shared with the listeners' links, which may outlive the channel.
    const std::shared_ptr<List> list_ = List::Make();
};

}  // namespace wg
