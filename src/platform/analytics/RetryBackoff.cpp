/*
 * Works out retry pauses from arguments alone: the caller supplies the failure count and the
 * random number, so equal inputs give equal pauses.
 */
#include "platform/analytics/RetryBackoff.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>

namespace wg {

std::chrono::milliseconds RetryDelay(const RetryBackoff& policy, int failures, double unitRandom,
                                     std::optional<std::chrono::seconds> retryAfter) {
    assert(failures >= 1 && "ask for a retry delay only after a failed attempt");
    assert(policy.base.count() > 0 && policy.cap >= policy.base && "back-off needs 0 < base <= cap");
    std::int64_t step = policy.base.count();
    // The loop stops once the step reaches the cap, so a large failure count cannot overflow it;
    // with the defaults, three failures give 2000, 4000, then 8000 ms.
    for (int i = 1; i < failures && step < policy.cap.count(); ++i) step *= 2;
    step = std::min<std::int64_t>(step, policy.cap.count());
    const double unit = std::clamp(unitRandom, 0.0, 1.0);
    // A step of 8000 with unit 0.5 gives 4000 + 2000 = 6000 ms; subtracting the half keeps the odd
    // millisecond of an odd step.
    const auto jittered =
        std::chrono::milliseconds(step / 2 + static_cast<std::int64_t>(unit * static_cast<double>(step - step / 2)));
    if (!retryAfter) return jittered;
    // Compared in seconds first: a huge header value would overflow in milliseconds.
    const auto asked = *retryAfter >= std::chrono::ceil<std::chrono::seconds>(policy.retryAfterCap)
                           ? policy.retryAfterCap
                           : std::chrono::milliseconds(*retryAfter);
    return std::max(jittered, asked);
}

std::optional<std::chrono::seconds> ParseRetryAfter(std::string_view header) {
    const auto first = header.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    header.remove_prefix(first);
    header.remove_suffix(header.size() - header.find_last_not_of(" \t") - 1);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), seconds);
    // Requiring the parse to end at the last character refuses "120s"; a number too large for 64
    // bits fails through the error code.
    if (error != std::errc{} || end != header.data() + header.size() || seconds < 0) return std::nullopt;
    return std::chrono::seconds(seconds);
}

}  // namespace wg
