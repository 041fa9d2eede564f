#pragma once
// Weak handles. Every scene node and component is Tracked: whoever does not own
// an object holds a Handle to it, and Get() answers nullptr once the object is
// destroyed (or marked for destruction), so "the object no longer exists" is a
// cheap test and a stale handle can never reach freed memory.
//
// Handles are main-thread values (the counts are not atomic).
#include <cassert>
#include <cstdint>
#include <type_traits>

namespace eng {

namespace detail {

struct LifeBlock {
    std::uint32_t refs = 1;
    bool alive = true;
};

inline void Release(LifeBlock* block) {
    if (block != nullptr && --block->refs == 0) delete block;
}

}  // namespace detail

// Base of everything handles can point at. Copies get a fresh identity.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    // True once Expire ran: the object is gone for every handle.
    bool IsExpired() const { return expired_; }

protected:
    // Makes every existing and future handle report "gone".
    void Expire() {
        if (block_ != nullptr) {
            block_->alive = false;
            detail::Release(block_);
            block_ = nullptr;
        }
        expired_ = true;
    }

private:
    template <class>
    friend class Handle;

    // Null for an expired object: its handles are born gone.
    detail::LifeBlock* Block() const {
        if (expired_) return nullptr;
        if (block_ == nullptr) block_ = new detail::LifeBlock();
        return block_;
    }

    mutable detail::LifeBlock* block_ = nullptr;
    bool expired_ = false;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {  // NOLINT: implicit by design, like a pointer
        if (object != nullptr) Bind(object, static_cast<const Tracked*>(object)->Block());
    }
    Handle(T& object) : Handle(&object) {}

    Handle(const Handle& o) { Bind(o.ptr_, o.block_); }
    Handle(Handle&& o) noexcept : ptr_(o.ptr_), block_(o.block_) {
        o.ptr_ = nullptr;
        o.block_ = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o) {  // NOLINT: upcast
        Bind(o.ptr_, o.block_);
    }
    Handle& operator=(Handle o) noexcept {
        std::swap(ptr_, o.ptr_);
        std::swap(block_, o.block_);
        return *this;
    }
    ~Handle() { detail::Release(block_); }

    // The object, or nullptr when it is gone.
    T* Get() const { return block_ != nullptr && block_->alive ? ptr_ : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const {
        T* p = Get();
        assert(p != nullptr && "handle used after its object was destroyed: test it first");
        return p;
    }
    T& operator*() const { return *operator->(); }

    void Reset() { *this = Handle(); }

    // Identity comparison; two gone handles to different objects stay unequal.
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return block_ == o.block_;
    }
    bool operator==(const T* p) const { return Get() == p; }

    template <class U>
    Handle<U> Cast() const {
        Handle<U> out;
        if (U* p = dynamic_cast<U*>(Get())) out.Bind(p, block_);
        return out;
    }

private:
    template <class>
    friend class Handle;

    void Bind(T* ptr, detail::LifeBlock* block) {
        if (block == nullptr) return;
        ptr_ = ptr;
        block_ = block;
        ++block_->refs;
    }

    T* ptr_ = nullptr;
    detail::LifeBlock* block_ = nullptr;
};

}  // namespace eng
