#pragma once
// When to try a failed delivery again: exponential back-off with jitter,
// capped, and never sooner than the service asked for.
#include <chrono>
#include <optional>
#include <string_view>

namespace wg {

struct RetryBackoff {
    std::chrono::milliseconds base{2000};          // the first step
    std::chrono::milliseconds cap{5 * 60 * 1000};  // the longest step
    // A service asking for a longer pause than this gets this.
    std::chrono::milliseconds retryAfterCap{60 * 60 * 1000};
};

// The pause after `failures` (>= 1) failed attempts in a row. The step doubles
// per failure up to the cap; `unitRandom` in [0, 1) places the pause between
// half the step and the whole step, so that devices failing together do not
// retry together. A service's Retry-After lengthens the pause, never shortens it.
std::chrono::milliseconds RetryDelay(const RetryBackoff& policy, int failures, double unitRandom,
                                     std::optional<std::chrono::seconds> retryAfter);

// The delay-seconds form of a Retry-After header; empty for anything else
// (the date form included), which leaves the pause to the back-off.
std::optional<std::chrono::seconds> ParseRetryAfter(std::string_view header);

}  // namespace wg
