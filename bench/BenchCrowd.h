#pragma once
// The crowd of one battle frame for the collision benchmarks: a portrait
// camera's view with the hero and its pickup box in the middle, monsters
// everywhere, and the hero's bullets, monsters' shots and pickups among them.
// Members move in straight lines and bounce off the camera's edges.
#include <benchmark/benchmark.h>

#include <tuple>
#include <vector>

#include "collision/ColliderLayerEnum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace bench {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;
inline constexpr eng::Rect kCamera{-5.625f, -10.0f, 11.25f, 20.0f};

struct CrowdMember {
    wg::ColliderLayerEnum layer;
    eng::Vec2 center;
    eng::Vec2 size;
    eng::Vec2 velocity;  // world units per second

    void Move() {
        center += velocity * kFrameSeconds;
        if (center.x < kCamera.x || center.x > kCamera.xMax()) {
            velocity.x = -velocity.x;
        }
        if (center.y < kCamera.y || center.y > kCamera.yMax()) {
            velocity.y = -velocity.y;
        }
    }
    eng::Vec2 Displacement() const { return velocity * kFrameSeconds; }
};

// The crowd sizes every collision benchmark runs at.
inline void CrowdSizes(benchmark::internal::Benchmark* b) {
    b->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

inline std::vector<CrowdMember> MakeCrowd(int count) {
    using wg::ColliderLayerEnum;
    eng::Random rng(20240611);
    std::vector<CrowdMember> crowd;
    crowd.reserve(static_cast<std::size_t>(count));
    const eng::Vec2 mid = kCamera.center();
    crowd.push_back({ColliderLayerEnum::Player, mid, {1.0f, 1.0f}, {}});
    crowd.push_back({ColliderLayerEnum::PlayerItemCheck, mid, {3.0f, 3.0f}, {}});
    while (static_cast<int>(crowd.size()) < count) {
        const float roll = rng.Value();
        const auto [layer, minSize, maxSize, speed] =
            roll < 0.10f   ? std::tuple{ColliderLayerEnum::PlayerEffect, 0.3f, 0.6f, 8.0f}
            : roll < 0.13f ? std::tuple{ColliderLayerEnum::EnemyEffect, 0.3f, 0.5f, 5.0f}
            : roll < 0.22f ? std::tuple{ColliderLayerEnum::Item, 0.3f, 0.5f, 0.0f}
            : roll < 0.23f ? std::tuple{ColliderLayerEnum::ItemBeAtk, 0.6f, 1.0f, 0.0f}
                           : std::tuple{ColliderLayerEnum::Enemy, 0.5f, 1.5f, 1.5f};
        const float side = rng.Range(minSize, maxSize);
        const eng::Vec2 center{rng.Range(kCamera.x, kCamera.xMax()), rng.Range(kCamera.y, kCamera.yMax())};
        const eng::Vec2 heading = eng::RotateDegrees({1.0f, 0.0f}, rng.Range(0.0f, 360.0f));
        crowd.push_back({layer, center, eng::Vec2{side, side * rng.Range(0.8f, 1.2f)}, heading * speed});
    }
    return crowd;
}

}  // namespace bench
