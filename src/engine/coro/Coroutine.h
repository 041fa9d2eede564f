#pragma once
// Delayed steps as C++20 coroutines. A coroutine function returns Coroutine and
// is started by a component (Component::StartCoroutine), which owns it: it stops
// when the component's object is deactivated or destroyed. It runs at once up to
// its first co_await, then is resumed by the frame loop:
//
//   eng::Coroutine Flash() {
//       co_await eng::WaitForSeconds(0.2f);   // scaled time
//       co_await eng::NextFrame();
//       co_await eng::EndOfFrame();           // after drawing, before destruction
//       auto ready = [this] { return ready_; };
//       co_await eng::WaitUntil(ready);
//   }
//
// Waits of the frame phase always last at least until the next frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    ScaledTime,    // until scaled game time reaches wakeTime
    UnscaledTime,  // until unscaled time reaches wakeTime
    Until,
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    double wakeTime = 0.0;
    std::function<bool()> condition;
};

class Coroutine {
public:
    struct promise_type {
        WaitState wait;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // The frame path has no exceptions; reaching here is a programming error.
        void unhandled_exception() { std::terminate(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(HandleType h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the frame to the scheduler, which destroys it when done or stopped.
    HandleType Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    HandleType handle_;
};

namespace detail {

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::HandleType h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// Set by the scheduler while it runs: awaiters read the clocks through it.
double CurrentScaledTime();
double CurrentUnscaledTime();

}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0.0, {}}}; }
inline detail::WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0.0, {}}}; }
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {{WaitKind::ScaledTime, detail::CurrentScaledTime() + seconds, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{WaitKind::UnscaledTime, detail::CurrentUnscaledTime() + seconds, {}}};
}
// Until scaled game time reaches an absolute time; repeating timers use it so
// that their period does not drift with the frame length.
inline detail::WaitAwaiter WaitUntilScaledTime(double time) { return {{WaitKind::ScaledTime, time, {}}}; }
// g++ 12 destroys a lambda temporary that sits in a co_await operand twice,
// which releases its captures twice. The condition is therefore taken only as
// a named value:
//   auto ready = [h] { return h.Get() == nullptr; };
//   co_await eng::WaitUntil(ready);
template <class Condition>
detail::WaitAwaiter WaitUntil(Condition& condition) {
    return {{WaitKind::Until, 0.0, std::function<bool()>(condition)}};
}
template <class Condition>
detail::WaitAwaiter WaitUntil(Condition&&) = delete;  // name the condition first (see above)

}  // namespace eng
