/*
 * Folds the battle into one running 64-bit value: first the manager's counters, then the hero,
 * then the monsters, and last the pickups found by walking the scene tree. The hash depends on
 * order, so the sequence of these parts and the order of the lists both shape the result. Moving,
 * adding or dropping one Add call changes the value for the same battle. A missing manager or hero
 * adds nothing, not even a marker.
 */
#include "world/BattleStateHash.h"

#include <bit>
#include <string_view>

#include "battle/BattleManager.h"
#include "battle/MonsterConfig.h"
#include "engine/scene/GameObject.h"
#include "entity/BattleItem.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "skill/BaseSkill.h"
#include "world/BattleScene.h"

namespace wg {
namespace {

// 64-bit FNV-1a over the bytes fed, in order.
class StateHasher {
public:
    void Add(std::uint64_t value) {
        // Bytes are taken by shifting, lowest first, so the result does not depend on the
        // machine's byte order.
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xffu;
            hash_ *= 0x100000001b3ull;
        }
    }
    // Widened with its sign: -1 feeds eight 0xff bytes.
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    // Exact bits count, so 0.0f and -0.0f hash differently.
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    void Add(std::string_view text) {
        // The length goes first so that neighbouring texts stay apart: "ab", "c" and "a", "bc"
        // would otherwise feed the same bytes.
        Add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001b3ull;
        }
    }
    void Add(eng::Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddItems(StateHasher& h, const eng::GameObject& node) {
    if (const BattleItem* item = node.GetComponent<BattleItem>(); item != nullptr && node.activeInHierarchy()) {
        h.Add(item->itemId);
        h.Add(item->transform().position());
        h.Add(item->ItemValue());
        h.Add(item->IsDrop());
    }
    // Children are visited even when this node added nothing.
    for (const auto& child : node.children()) AddItems(h, *child);
}

void AddSkills(StateHasher& h, const Entity& entity) {
    for (const eng::Handle<BaseSkill>& handle : entity.AllSkillList()) {
        if (const BaseSkill* skill = handle.Get()) {
            h.Add(skill->ID());
            h.Add(skill->Lv());
        }
    }
}

}  // namespace

std::uint64_t BattleStateHash(const BattleScene& scene) {
    StateHasher h;
    if (const BattleManager* battle = BattleManager::Instance()) {
        h.Add(static_cast<int>(battle->BattleStatus()));
        h.Add(battle->BattleTime());
        h.Add(battle->Coin());
        h.Add(battle->HeroFragmentCount());
        h.Add(battle->HitEnemyCount());
        h.Add(battle->PlayerData().lv);
        h.Add(battle->PlayerData().exp);
    }
    if (const Player* hero = scene.player()) {
        h.Add(hero->transform().position());
        h.Add(hero->Hp());
        h.Add(hero->MaxHp());
        AddSkills(h, *hero);
    }
    for (const eng::Handle<Enemy>& handle : scene.enemyList()) {
        const Enemy* enemy = handle.Get();
        if (enemy == nullptr) continue;
        // A monster without a config still feeds a length of zero before its position.
        h.Add(enemy->monsterConfig() != nullptr ? std::string_view(enemy->monsterConfig()->id) : std::string_view());
        h.Add(enemy->transform().position());
        h.Add(enemy->Hp());
        AddSkills(h, *enemy);
    }
    AddItems(h, scene.gameObject());
    return h.value();
}

}  // namespace wg
