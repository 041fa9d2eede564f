#pragma once
// Saturating arithmetic for counters and currency sums: a result beyond the
// type's range sticks at the nearest limit instead of overflowing.
#include <concepts>
#include <cstdint>
#include <limits>

namespace eng {

template <class T>
concept SaturatingInt = std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>;

namespace detail {
// The limit an overflowing result of that sign runs into.
template <SaturatingInt T>
constexpr T LimitFor(bool negative) {
    return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
}  // namespace detail

template <SaturatingInt T>
constexpr T SaturatingAdd(T a, T b) {
    T result{};
    if (__builtin_add_overflow(a, b, &result)) return detail::LimitFor<T>(a < 0);
    return result;
}

template <SaturatingInt T>
constexpr T SaturatingSub(T a, T b) {
    T result{};
    if (__builtin_sub_overflow(a, b, &result)) return detail::LimitFor<T>(a < 0);
    return result;
}

template <SaturatingInt T>
constexpr T SaturatingMul(T a, T b) {
    T result{};
    if (__builtin_mul_overflow(a, b, &result)) return detail::LimitFor<T>((a < 0) != (b < 0));
    return result;
}

}  // namespace eng
