#pragma once
// The start the battle frame benchmarks share: a battle on the shipped content
// in a data directory of its own (removed once the battle is gone), a hero who
// outlasts the measurement, and `monsters` monsters on a disc around the hero
// at about two per square unit.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "doubles/ShippedBattle.h"
#include "entity/Enemy.h"
#include "entity/Player.h"

namespace bench {

class CrowdedBattle {
public:
    CrowdedBattle(const std::string& name, int monsters) : dir_(name), shipped_(dir_.path.string(), WG_ASSETS_DIR, 1) {
        wg::Player& hero = *scene().player();
        hero.SetMaxHp(1 << 30);
        hero.SetHp(1 << 30);
        const float radius = std::sqrt(static_cast<float>(monsters) / (3.14159f * 2.0f)) + 3.0f;
        for (int i = 0; i < monsters; ++i) {
            const float r = radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(monsters));
            const float a = 2.39996323f * static_cast<float>(i);  // golden angle: even spread
            scene().CreateMonster("1", {r * std::cos(a), r * std::sin(a), 0.0f});
        }
    }

    eng::Runtime& runtime() { return shipped_.runtime(); }
    wg::BattleScene& scene() { return shipped_.scene(); }
    wg::Player& hero() { return *scene().player(); }

private:
    struct ScratchDir {
        explicit ScratchDir(const std::string& name) : path(std::filesystem::temp_directory_path() / name) {
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~ScratchDir() { std::filesystem::remove_all(path); }
        ScratchDir(const ScratchDir&) = delete;
        ScratchDir& operator=(const ScratchDir&) = delete;
        const std::filesystem::path path;
    };

    ScratchDir dir_;  // declared first: it outlives the battle's last save
    test::ShippedBattle shipped_;
};

// Hit points restored, so the hits of a measurement kill nobody and the crowd
// stays the same size.
inline void KeepMonstersAlive(wg::BattleScene& scene) {
    for (const auto& handle : scene.enemyList()) {
        if (wg::Enemy* enemy = handle.Get()) {
            enemy->SetMaxHp(1 << 30);
            enemy->SetHp(1 << 30);
        }
    }
}

// Heap allocations per frame from its creation on.
class AllocationsPerFrame {
public:
    double Over(std::int64_t frames) const {
        return static_cast<double>(AllocationCount() - before_) / static_cast<double>(frames);
    }

private:
    std::uint64_t before_ = AllocationCount();
};

}  // namespace bench
