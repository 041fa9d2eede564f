// The battle scene's monsters, target queries, drops, pickups and pooled effects.
#include <string>

#include "battle/BattleItemConfig.h"
#include "battle/BattleManager.h"
#include "battle/MapManager.h"
#include "battle/MonsterConfig.h"
#include "collision/QuadTreeColliderBox.h"
#include "collision/RectOverlap.h"
#include "config/ConfigManager.h"
#include "engine/anim/Ease.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/BattleItem.h"
#include "entity/Enemy.h"
#include "entity/HpDecNum.h"
#include "entity/Player.h"
#include "entity/RelifeText.h"
#include "framework/PoolManager.h"
#include "world/BattleScene.h"

namespace wg {

// ---- Monsters --------------------------------------------------------------

void BattleScene::CreateMonsters() {
    // Runs once at prestart and again on every battle time change. The spawner decides from the
    // level data and time what is due, and calls back through CreateMonster and DropBattleItem.
    BattleManager& battle = *BattleManager::Instance();
    spawner_->CreateMonsters(battle.LevelData(), battle.BattleTime());
}

void BattleScene::CreateOnceSpawnById(std::string_view onceSpawnId) { spawner_->CreateOnceSpawnById(onceSpawnId); }

void BattleScene::CreateMonster(const MonsterSpawnRequest& request) {
    CreateMonster(request.monsterId, request.pos, request.moveDir);
}

// Checks the id and prefab first, then leaves the rest to the load callback. The monster joins
// enemyList_ only in SpawnEnemy, so LiveEnemyCount() does not include one whose template is still
// loading.
void BattleScene::CreateMonster(std::string_view id, eng::Vec3 pos, std::optional<eng::Vec2> moveDir) {
    const MonsterConfig* config = ConfigManager::Instance()->Table<MonsterConfig>().Get(id);
    if (config == nullptr) {
        eng::Log::Error("MonsterConfig 未找到 id: {}", id);
        return;
    }
    if (config->enemyPrefab.empty()) {
        eng::Log::Error("Enemy Prefab 不存在 id: {}", id);
        return;
    }
    const eng::Handle<BattleScene> self(this);
    // Position and direction are captured by value, but config as a pointer into the config table,
    // so its entry must stay in place until the load completes.
    config->enemyPrefab.Load([self, config, pos, moveDir](std::shared_ptr<const eng::Template> prefab) {
        BattleScene* scene = self.Get();
        if (scene == nullptr || prefab == nullptr) return;
        scene->SpawnEnemy(*config, *prefab, pos, moveDir);
    });
}

void BattleScene::SpawnEnemy(const MonsterConfig& config, const eng::Template& prefab, eng::Vec3 pos,
                             std::optional<eng::Vec2> moveDir) {
    eng::GameObject& node = eng::Instantiate(prefab, &EntityLayer());
    node.transform().SetPosition(pos);
    Enemy* enemy = node.GetComponent<Enemy>();
    if (enemy == nullptr) {
        eng::Log::Error("Enemy Prefab 缺少 Enemy 组件 id: {}", config.id);
        // Without an Enemy component the node could never be tracked or removed through
        // enemyList_, so it is destroyed at once.
        eng::Destroy(node);
        return;
    }
    // The order matters: the config is handed over before Init, and the optional direction is set
    // after it, so Init cannot overwrite the direction. Only a fully prepared monster enters the
    // list that Update and the queries walk.
    enemy->InitMonsterConfig(config);
    enemy->Init();
    if (moveDir) enemy->SetMoveDir(eng::Vec3(*moveDir));
    enemyList_.emplace_back(enemy);
}

// Leaves enemyList_ alone, since the call can come from inside a loop over it, as in
// RemoveAllEnemy or a monster's own update. The handle is recorded while the enemy is still alive,
// and FlushRemovals does the erasing later.
void BattleScene::RemoveMonster(Enemy& enemy) {
    removeEnemyList_.emplace_back(&enemy);
    eng::Destroy(enemy.gameObject());
}

void BattleScene::RemoveAllEnemy() {
    for (const eng::Handle<Enemy>& handle : enemyList_) {
        if (Enemy* enemy = handle.Get()) RemoveMonster(*enemy);
    }
}

std::vector<eng::Vec2> BattleScene::EnemyPositions() {
    // Flushes first, so monsters that died since the last flush are neither visited here nor
    // counted by a LiveEnemyCount() call that follows.
    FlushRemovals();
    enemyPositions_.clear();
    for (const eng::Handle<Enemy>& handle : enemyList_) {
        if (const Enemy* enemy = handle.Get()) enemyPositions_.push_back(enemy->transform().position().xy());
    }
    return enemyPositions_;
}

// ---- Queries ---------------------------------------------------------------

Enemy* BattleScene::NearestEnemy() const {
    const eng::Vec3 hero = HeroPosition();
    Enemy* nearest = nullptr;
    // This start value is never compared: the first live enemy is taken because nearest is still
    // null.
    float best = 0.0f;
    for (const eng::Handle<Enemy>& handle : enemyList_) {
        Enemy* enemy = handle.Get();
        if (enemy == nullptr) continue;
        const eng::Vec3 d = enemy->transform().position() - hero;
        // Squared distance gives the same order without a square root. Offsets (3, 4, 0) and (0,
        // -6, 0) give 25 and 36, so the first is nearer.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        // Strictly closer: a tie keeps the enemy created first.
        if (nearest == nullptr || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

Enemy* BattleScene::RandomEnemy() {
    if (enemyList_.empty()) return nullptr;
    // The highest valid index: 3 handles give 2. The empty list was turned away above, as it would
    // give -1.
    const int last = static_cast<int>(enemyList_.size()) - 1;
    return enemyList_[static_cast<std::size_t>(eng::Random::Shared().Range(0, last))].Get();
}

// Collects the monsters on screen first and draws once among them, instead of drawing until one
// fits, so the work is bounded even when none is visible. The list is a member to keep its storage
// between calls.
Enemy* BattleScene::RandomEnemyInCamera() {
    tempEnemyList_.clear();
    for (const eng::Handle<Enemy>& handle : enemyList_) {
        const Enemy* enemy = handle.Get();
        if (enemy != nullptr && IsEnemyInCameraBound(*enemy)) tempEnemyList_.push_back(handle);
    }
    if (tempEnemyList_.empty()) return nullptr;
    const int last = static_cast<int>(tempEnemyList_.size()) - 1;
    return tempEnemyList_[static_cast<std::size_t>(eng::Random::Shared().Range(0, last))].Get();
}

bool BattleScene::IsEnemyInCameraBound(const Enemy& enemy) const {
    const QuadTreeColliderBox* box = enemy.gameObject().GetComponent<QuadTreeColliderBox>();
    // Without a collider box only the centre point counts. With one, a monster partly in view is
    // included: if the right edge is at x = 10, a box from 9.5 to 11.5 is on screen although its
    // centre at 10.5 is not.
    if (box == nullptr) return cameraBound_.Contains(enemy.transform().position().xy());
    return IsInCameraBound(box->AABBRect());
}

// Compares with the rectangle of the last UpdateCameraBound, not with the camera's present
// position.
bool BattleScene::IsInCameraBound(const eng::Rect& rect) const { return RectsOverlap(rect, cameraBound_); }

// These three adapt the typed queries to ISkillWorld, which knows monsters only as Entity.
Entity* BattleScene::GetNearestEnemy() { return NearestEnemy(); }
Entity* BattleScene::GetRandomEnemy() { return RandomEnemy(); }
Entity* BattleScene::GetRandomEnemyInCamera() { return RandomEnemyInCamera(); }

// ---- Drops and pickups -----------------------------------------------------

void BattleScene::DropBattleItem(const BattleItemDropRequest& request) {
    DropBattleItem(request.pos, request.itemId, request.count, request.value);
}

void BattleScene::DropBattleItem(eng::Vec3 pos, std::string_view itemId, int count, int value) {
    const BattleItemConfig* config = ConfigManager::Instance()->Table<BattleItemConfig>().Get(itemId);
    // An unknown item id drops nothing and is not logged, unlike a known item without a prefab.
    if (config == nullptr) return;
    if (config->prefab.empty()) {
        eng::Log::Error("未配置 BattleItemConfig.Prefab, id: {}", itemId);
        return;
    }
    const eng::Handle<BattleScene> self(this);
    // The id is copied into a string because itemId is only a view, and its text may be gone when
    // the load completes.
    config->prefab.Load(
        [self, id = std::string(itemId), pos, count, value](std::shared_ptr<const eng::Template> prefab) {
            BattleScene* scene = self.Get();
            if (scene == nullptr || prefab == nullptr) return;
            scene->CreateDroppedItems(*prefab, id, pos, count, value);
        });
}

void BattleScene::CreateDroppedItems(const eng::Template& prefab, std::string itemId, eng::Vec3 pos, int count,
                                     int value) {
    // Each item gets its own node and its own scatter from the shared drop point. A count of zero
    // or less creates nothing.
    for (int i = 0; i < count; ++i) {
        eng::GameObject& node = eng::Instantiate(prefab, &EntityLayer());
        node.transform().SetPosition(pos);
        BattleItem* item = node.GetComponent<BattleItem>();
        if (item == nullptr) {
            eng::Log::Error("BattleItem Prefab 缺少 BattleItem 组件 id: {}", itemId);
            eng::Destroy(node);
            // Ends the whole drop, not just this item: the remaining copies would come from the
            // same template and lack the component too.
            return;
        }
        // The map cell is the drop point's, taken before the scatter.
        item->InitItem(itemId, value);
        if (MapManager* map = MapManager::Instance()) map->AddBattleItemToMap(*item);
        // A point in the unit circle times 0.5 stays within half a unit of the drop point. Items
        // dropped at (4, 2) come to rest with x between 3.5 and 4.5 and y between 1.5 and 2.5.
        const eng::Vec2 scatter = eng::Random::Shared().InsideUnitCircle() * kDropScatterRadius;
        item->ScatterTo(pos + eng::Vec3(scatter), kDropScatterSeconds);
    }
}

void BattleScene::GainBattleItem(BattleItem& item) {
    // This test and the Drop() call come before the map removal and the flight, so an item already
    // dropped is not taken off the map or paid out a second time.
    if (item.IsDrop()) return;
    item.Drop();
    if (MapManager* map = MapManager::Instance()) map->RemoveBattleItemToMap(item);
    const BattleItemConfig* config = item.ItemConfig();
    if (config == nullptr) return;
    // Id and value are copied now because payOut may run at the end of a flight, when the item
    // could be gone. The handle covers that case: the reward is still added, and only OpenItem is
    // skipped.
    const std::string itemId = config->id;
    const int value = item.ItemValue();
    const eng::Handle<BattleItem> handle(&item);
    auto payOut = [handle, itemId, value] {
        if (BattleManager* battle = BattleManager::Instance()) battle->AddItem(itemId, value);
        if (BattleItem* arrived = handle.Get()) arrived->OpenItem();
    };
    eng::GameObject* hero = HeroNode();
    // Flying needs a target, so without a hero node the reward is paid at once. Just one branch
    // uses payOut, which is why it can be moved into FlyTo.
    if (config->isFlyToPlayer && hero != nullptr) {
        item.FlyTo(*hero, std::move(payOut));
    } else {
        payOut();
    }
}

// ---- Pooled effects --------------------------------------------------------

void BattleScene::ShowHpDecNum(eng::Vec3 pos, HpDecNumType type, int num) {
    if (hpDecNumPoolName_.empty()) return;
    // At the limit of 50 shown numbers an old one is taken over instead of asking the pool for
    // another. Both cases meet below, where position, value and animation are set anew, so nothing
    // of the earlier number remains.
    HpDecNum* number = shownNumbers_.OldestWhenFull();
    if (number == nullptr) {
        eng::GameObject* node = PoolManager::Instance()->GetPoolGo(hpDecNumPoolName_, numCanvas_.Get());
        if (node == nullptr) return;
        node->SetActive(true);
        number = node->GetComponent<HpDecNum>();
        if (number == nullptr) return;
    }
    number->transform().SetPosition(pos);
    number->InitNum(type, num);
    number->InitPoolName(hpDecNumPoolName_);
    number->PlayUpAnim();
    // A reused number is added again too, as it now belongs to the latest hit.
    shownNumbers_.Add(*number);
}

void BattleScene::ShowRelifeText() {
    if (relifeTextPoolName_.empty()) return;
    eng::GameObject* node = PoolManager::Instance()->GetPoolGo(relifeTextPoolName_, numCanvas_.Get());
    if (node == nullptr) return;
    node->SetActive(true);
    // Placed where the hero stands at this moment; it is not attached to the hero and does not
    // follow.
    node->transform().SetPosition(HeroPosition());
    if (RelifeText* text = node->GetComponent<RelifeText>()) {
        text->InitPoolName(relifeTextPoolName_);
        text->PlayUpAnim();
    }
}

void BattleScene::CreateEnemyHitEffect(eng::Vec3 pos) {
    // With the limit reached, a spark already on screen is moved and replayed from its start. This
    // path returns early because the spark is active and needs nothing from the pool.
    if (AnimEndPutPool* spark = shownSparks_.OldestWhenFull()) {
        spark->transform().SetPosition(pos);
        spark->Replay();
        shownSparks_.Add(*spark);
        return;
    }
    eng::GameObject* node = PoolManager::Instance()->GetPoolGo(kEnemyHitPool, effectLayer_.Get());
    if (node == nullptr) return;
    // Moved before activation, so a pooled spark does not become active at the place of its last
    // use.
    node->transform().SetPosition(pos);
    node->SetActive(true);
    if (AnimEndPutPool* spark = node->GetComponent<AnimEndPutPool>()) shownSparks_.Add(*spark);
}

}  // namespace wg
