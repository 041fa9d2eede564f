#pragma once
// The one way other threads reach the main thread: a post into the queue the
// runtime drains each frame. Platform threads (the ad SDK's) may answer late,
// after the runtime has gone; such a callback is dropped, unrun.
#include <functional>

namespace eng {

class MainThreadQueue;

// Any thread. False, with the callback dropped, when there is no main queue
// (before the runtime exists or once it shuts down).
bool PostToMainThread(std::function<void()> callback);

// Main thread. Makes `queue` the main queue, or none (nullptr). Returns only
// once no PostToMainThread is still posting into the previous one, so that one
// may be destroyed then.
void SetMainThreadQueue(MainThreadQueue* queue);

}  // namespace eng
