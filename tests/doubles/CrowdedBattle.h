#pragma once
// A crowded battle on the shipped content, for the whole-frame benchmarks and
// the allocation check: a battle in a data directory of its own (removed once
// the battle is gone), a hero who outlasts the measurement, and `monsters`
// monsters on a disc around the hero at about two per square unit.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "doubles/ShippedBattle.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "skill/BaseSkill.h"

namespace test {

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
    ShippedBattle shipped_;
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

// Every hero weapon kind, the freeze ("3") among them. The bird bomber is a
// monster's attack that blows up its owner, so it stays with the monsters.
inline constexpr const char* kHeroWeapons[] = {"1", "2", "7", "3", "4", "9", "21", "22", "5", "23", "6"};

// The spawn schedule stopped (the clock still runs) and the hero's weapons
// replaced by every hero weapon at `level`, or by none at level 0.
inline void ArmHeroWithEveryWeapon(CrowdedBattle& battle, int level) {
    wg::BattleEvent::OnBattleTimeChange().RemoveListener(&battle.scene());
    std::vector<wg::BaseSkill*> held;
    for (const auto& skill : battle.hero().AllSkillList())
        if (wg::BaseSkill* s = skill.Get()) held.push_back(s);
    for (wg::BaseSkill* skill : held) battle.hero().RemoveSkill(*skill);
    if (level > 0)
        for (const char* id : kHeroWeapons) battle.hero().AddOrUpgradeSkillToLv(id, level);
}

// One frame of a battle whose screen is busy: every weapon hitting a crowd
// that never thins (damage numbers, sparks, freezes that run out on some
// monsters and start on others), the crowd biting the hero (the hp bar), the
// clock ticking, and a kill and a coin counted now and then as the takings
// of a kill would be (the counters on the screen).
inline void StepBusyBattle(CrowdedBattle& battle, int frame) {
    KeepMonstersAlive(battle.scene());
    wg::BattleManager& takings = *wg::BattleManager::Instance();
    if (frame % 3 == 0) takings.AddHitEnemyCount();
    if (frame % 7 == 0) takings.AddCoin(1);
    battle.runtime().RunFrame();
}

}  // namespace test
