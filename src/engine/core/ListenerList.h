#pragma once
// The ordered listener list behind event channels and widget events.
//
// Each listener is a link the list shares with whoever ends it: its owner
// component (`Component::Hold`) or a `Subscription`. Ending a link marks it and
// takes it out of the list; an ended link is skipped even by an invoke already
// walking a list that still holds it, so a listener whose owner was disabled or
// destroyed during an invoke is not called by it. Links reach their list
// through a weak pointer: a list may die before its links, and a link ended
// afterwards does nothing.
//
// The list itself is an immutable snapshot: adding or removing builds a new one
// and publishes it under a short lock (copy-on-write; portable to standard
// libraries without atomic shared pointers), so add, remove and end are safe
// from any thread, and Invoke calls the listeners of the list it read at its
// start (one added meanwhile is first called by the next invoke; one removed
// by key meanwhile is still called). Writers take turns; raising a list
// without listeners touches no lock (collision channels are raised for every
// contact of every frame, mostly with nobody listening).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/OwnerBound.h"

namespace eng {

template <class Key, class... Args>
class ListenerList : public std::enable_shared_from_this<ListenerList<Key, Args...>> {
    struct Private {};

public:
    using Callback = std::function<void(Args...)>;

    // Made shared only: links hold it weakly.
    static std::shared_ptr<ListenerList> Make() { return std::make_shared<ListenerList>(Private{}); }
    explicit ListenerList(Private) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Appends a listener. Ending the link removes it; `key` (when given) lets
    // RemoveLast find it too.
    std::shared_ptr<OwnerBound> Add(std::optional<Key> key, Callback callback) {
        auto link = std::make_shared<Link>(this->weak_from_this(), std::move(key), std::move(callback));
        Snapshot replaced;
        const std::lock_guard lock(writeMutex_);
        const Snapshot current = Current();
        auto built = current ? std::make_shared<Links>(*current) : std::make_shared<Links>();
        built->push_back(link);
        replaced = Publish(std::move(built));
        return link;
    }

    // Removes the last listener added with `key`; no-op when there is none.
    void RemoveLast(const Key& key) {
        Snapshot replaced;
        const std::lock_guard lock(writeMutex_);
        const Snapshot current = Current();
        if (!current) return;
        const auto found = std::find_if(current->rbegin(), current->rend(),
                                        [&](const std::shared_ptr<Link>& l) { return l->key == key; });
        if (found != current->rend()) replaced = Without(*current, **found);
    }

    void RemoveAll() {
        Snapshot replaced;
        const std::lock_guard lock(writeMutex_);
        replaced = Publish(nullptr);
        if (replaced) {
            for (const std::shared_ptr<Link>& link : *replaced) link->listed.store(false, std::memory_order_release);
        }
    }

    void Invoke(Args... args) const {
        if (count_.load(std::memory_order_acquire) == 0) return;
        const Snapshot list = Current();
        if (!list) return;
        for (const std::shared_ptr<Link>& link : *list) {
            if (link->ended.load(std::memory_order_acquire)) continue;
            link->callback(args...);
        }
    }

    // Listeners in the current list (one added twice counts twice).
    std::size_t Count() const { return count_.load(std::memory_order_acquire); }

private:
    class Link final : public OwnerBound {
    public:
        Link(std::weak_ptr<ListenerList> list, std::optional<Key> key, Callback callback)
            : list(std::move(list)), key(std::move(key)), callback(std::move(callback)) {}

        void End() override {
            ended.store(true, std::memory_order_release);
            if (const std::shared_ptr<ListenerList> owner = list.lock()) owner->Drop(*this);
        }
        bool Ended() const override {
            return ended.load(std::memory_order_acquire) || !listed.load(std::memory_order_acquire);
        }

        const std::weak_ptr<ListenerList> list;
        const std::optional<Key> key;
        const Callback callback;
        std::atomic<bool> ended{false};
        std::atomic<bool> listed{true};  // false once taken out of the list
    };
    using Links = std::vector<std::shared_ptr<Link>>;
    using Snapshot = std::shared_ptr<const Links>;

    void Drop(Link& link) {
        Snapshot replaced;
        const std::lock_guard lock(writeMutex_);
        if (!link.listed.load(std::memory_order_acquire)) return;
        if (const Snapshot current = Current()) replaced = Without(*current, link);
    }

    // Called with writeMutex_ held. Returns the replaced list, which the caller
    // releases after the lock: dropping the last reference to a listener
    // destroys its callback, which may end other links of this list.
    Snapshot Without(const Links& current, Link& link) {
        link.listed.store(false, std::memory_order_release);
        std::shared_ptr<Links> next;
        if (current.size() > 1) {
            next = std::make_shared<Links>();
            next->reserve(current.size() - 1);
            for (const std::shared_ptr<Link>& l : current) {
                if (l.get() != &link) next->push_back(l);
            }
        }
        return Publish(std::move(next));
    }

    Snapshot Current() const {
        const std::lock_guard lock(snapshotMutex_);
        return links_;
    }

    // Called with writeMutex_ held, so writers never interleave.
    Snapshot Publish(Snapshot next) {
        const std::size_t count = next ? next->size() : 0;
        {
            const std::lock_guard lock(snapshotMutex_);
            std::swap(links_, next);
        }
        count_.store(count, std::memory_order_release);
        return next;
    }

    // Empty is stored as no list at all. Guarded by snapshotMutex_, held only to
    // copy or swap the pointer, never while a listener runs.
    Snapshot links_;
    mutable std::mutex snapshotMutex_;
    // The current list's size, so an invoke can skip an empty list cheaply.
    std::atomic<std::size_t> count_{0};
    std::mutex writeMutex_;
};

}  // namespace eng
