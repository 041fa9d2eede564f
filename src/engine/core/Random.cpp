/*
 * Turns one seed into a repeatable stream of numbers, with Value and both Range forms built on
 * NextU32. Injected values replace generated ones in Value and whatever uses it, but NextU32
 * ignores them. Adding, removing or reordering draws shifts all later results for the same seed.
 * The state has no lock.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/math/PortableMath.h"

namespace eng {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // SplitMix advances x, and its mixing maps different inputs to different outputs, so the two
    // words are never both zero, a state xorshift could not leave.
    state_[0] = SplitMix(x);
    state_[1] = SplitMix(x);
    injected_.clear();
}

// xorshift128+: small, fast and good enough for gameplay.
std::uint32_t Random::NextU32() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

float Random::Value() {
    if (!injected_.empty()) {
        const float v = injected_.front();
        injected_.pop_front();
        return std::clamp(v, 0.0f, 1.0f);
    }
    // 24 bits over [0, 2^24] inclusive so that 1.0 is reachable.
    const std::uint32_t bits = NextU32() % ((1u << 24) + 1u);
    return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

int Random::Range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    // Computed in 64 bits because the full int range has 2^32 values; at least 1, so the modulo
    // below is valid.
    const std::int64_t span = static_cast<std::int64_t>(maxInclusive) - minInclusive + 1;
    if (!injected_.empty()) {
        const float v = Value();
        // For Range(1, 6), 0.5 gives offset 3 and returns 4; 1.0 gives 6, which is cut to 5 and
        // returns 6.
        const auto offset = std::min<std::int64_t>(static_cast<std::int64_t>(v * static_cast<float>(span)), span - 1);
        return static_cast<int>(minInclusive + offset);
    }
    const std::uint64_t wide = (static_cast<std::uint64_t>(NextU32()) << 32) | NextU32();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(wide % static_cast<std::uint64_t>(span)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 6.2831853f;
    // The root evens out the area: a draw of 0.25 gives radius 0.5, which encloses a quarter of
    // the circle.
    const float radius = std::sqrt(Value());
    const auto [s, c] = math::SinCos(angle);
    return {radius * c, radius * s};
}

void Random::InjectValues(std::initializer_list<float> values) {
    injected_.insert(injected_.end(), values.begin(), values.end());
}

}  // namespace eng
