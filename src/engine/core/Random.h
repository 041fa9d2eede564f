#pragma once
// The one seedable random source. Every random decision of the game draws from
// the engine's instance so that a battle with the same seed and inputs replays
// exactly. The generator is specified here (not std::*_distribution) so that the
// sequence is the same on every compiler and platform.
#include <cstdint>
#include <deque>

#include "engine/core/Math.h"

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    // The process-wide source that gameplay draws from; the runtime seeds it.
    static Random& Shared();

    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Uniform in [0, 1]; both ends are possible.
    float Value();
    // Uniform integer in [minInclusive, maxInclusive]; the bounds may come in either order.
    int Range(int minInclusive, int maxInclusive);
    // Uniform float in [min, max].
    float Range(float min, float max);
    // A point inside the unit circle (uniform over its area).
    Vec2 InsideUnitCircle();

    // Tests queue exact values for Value() (and the draws built on it); they are
    // consumed first, in order. Values are clamped to [0, 1].
    void InjectValues(std::initializer_list<float> values);
    void ClearInjected() { injected_.clear(); }

    // The raw 32-bit draw; exposed for hashing and shuffles.
    std::uint32_t NextU32();

private:
    std::uint64_t seed_ = 1;
    std::uint64_t state_[2] = {0, 0};
    std::deque<float> injected_;
};

}  // namespace eng
