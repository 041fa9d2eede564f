#pragma once
// A typed, ordered multicast channel. Listeners are called synchronously, in the
// order they were added, with the raiser's arguments.
//
// The listener list is an immutable snapshot: adding or removing builds a new
// list and swaps it in under a short lock (copy-on-write; portable to standard
// libraries without atomic shared pointers), so add and remove are safe from
// any thread, and Invoke
// calls exactly the listeners of the list it read at its start (a listener
// added during an invoke is first called by the next one; one removed during an
// invoke is still called by the current one). Writers take turns; raising a
// channel without listeners touches no lock (collision channels are raised for
// every contact of every frame, mostly with nobody listening).
#include <algorithm>
#include <array>
#include <atomic>
#include <concepts>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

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

    ListenerKey(const void* owner, const std::type_info* methodType)
        : owner_(owner), methodType_(methodType) {}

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

    // Appends owner->method. The same listener may be added again; it is then
    // called once per addition. The owner must remove it before it dies.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> &&
        std::invocable<Method, Owner*, const Args&...>
    void AddListener(Owner* owner, Method method) {
        Add(ListenerKey::Of(owner, method),
            [owner, method](const Args&... args) { std::invoke(method, owner, args...); });
    }
    // Appends a free callable identified by `key` (any object address the
    // caller controls, usually its own `this`).
    void AddListener(const void* key, Callback callback) {
        Add(ListenerKey::Of(key), std::move(callback));
    }

    // Removes the last occurrence of an equal listener; no-op when there is none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Owner* owner, Method method) { Remove(ListenerKey::Of(owner, method)); }
    void RemoveListener(const void* key) { Remove(ListenerKey::Of(key)); }

    void RemoveAllListener() {
        const std::lock_guard lock(writeMutex_);
        Publish(nullptr);
    }

    void Invoke(const Args&... args) const {
        if (listenerCount_.load(std::memory_order_acquire) == 0)
            return;
        const std::shared_ptr<const List> list = Snapshot();
        if (!list)
            return;
        for (const Listener& listener : *list)
            listener.callback(args...);
    }

    // The number of listeners in the current list (a listener added twice counts twice).
    std::size_t ListenerCount() const { return listenerCount_.load(std::memory_order_acquire); }

private:
    struct Listener {
        ListenerKey key;
        Callback callback;
    };
    using List = std::vector<Listener>;

    void Add(const ListenerKey& key, Callback callback) {
        const std::lock_guard lock(writeMutex_);
        const std::shared_ptr<const List> current = Snapshot();
        auto built = current ? std::make_shared<List>(*current) : std::make_shared<List>();
        built->push_back({key, std::move(callback)});
        Publish(std::move(built));
    }

    void Remove(const ListenerKey& key) {
        const std::lock_guard lock(writeMutex_);
        const std::shared_ptr<const List> current = Snapshot();
        if (!current)
            return;
        const auto found = std::find_if(current->rbegin(), current->rend(),
                                        [&](const Listener& l) { return l.key == key; });
        if (found == current->rend())
            return;
        std::shared_ptr<const List> next;
        if (current->size() > 1) {
            auto built = std::make_shared<List>();
            built->reserve(current->size() - 1);
            const auto skipped = std::prev(found.base());
            for (auto it = current->begin(); it != current->end(); ++it) {
                if (it != skipped)
                    built->push_back(*it);
            }
            next = std::move(built);
        }
        Publish(std::move(next));
    }

    std::shared_ptr<const List> Snapshot() const {
        const std::lock_guard lock(snapshotMutex_);
        return list_;
    }

    // Called with writeMutex_ held, so writers never interleave.
    void Publish(std::shared_ptr<const List> next) {
        const std::size_t count = next ? next->size() : 0;
        {
            const std::lock_guard lock(snapshotMutex_);
            list_ = std::move(next);
        }
        listenerCount_.store(count, std::memory_order_release);
    }

    // Empty is stored as no list at all. Guarded by snapshotMutex_, held only to
    // copy or swap the pointer, never while a listener runs.
    std::shared_ptr<const List> list_;
    mutable std::mutex snapshotMutex_;
    // The current list's size, so an invoke can skip an empty channel cheaply.
    std::atomic<std::size_t> listenerCount_{0};
    std::mutex writeMutex_;
};

}  // namespace wg
