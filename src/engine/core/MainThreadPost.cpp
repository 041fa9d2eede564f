#include "engine/core/MainThreadPost.h"

#include <mutex>

#include "engine/core/MainThreadQueue.h"

namespace eng {
namespace {

// Guards `mainQueue` and is held through a post into it, so clearing the slot
// waits for a post in progress.
std::mutex& MainSlotMutex() {
    static std::mutex mutex;
    return mutex;
}

MainThreadQueue* mainQueue = nullptr;

}  // namespace

bool PostToMainThread(std::function<void()> callback) {
    {
        const std::lock_guard lock(MainSlotMutex());
        if (mainQueue != nullptr) {
            mainQueue->Post(std::move(callback));
            return true;
        }
    }
    // Destroyed outside the lock: its captures may be anything.
    callback = nullptr;
    return false;
}

void SetMainThreadQueue(MainThreadQueue* queue) {
    const std::lock_guard lock(MainSlotMutex());
    mainQueue = queue;
}

}  // namespace eng
