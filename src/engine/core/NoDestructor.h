#pragma once
// Storage for a process-lifetime object that is built on first use and never
// destroyed, so objects torn down at exit may still reach it.
#include <new>
#include <utility>

namespace eng {

template <class T>
class NoDestructor {
public:
    template <class... A>
    explicit NoDestructor(A&&... args) {
        new (storage_) T(std::forward<A>(args)...);
    }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace eng
