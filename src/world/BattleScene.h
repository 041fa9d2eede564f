#pragma once
// The battle world: the scene-bound singleton on the battle scene's root. It
// owns the display layers, the hero placed in the scene, the live monsters,
// the crowd they walk in and the camera rectangle; sequences the run's start;
// turns the spawn schedule into monsters and items; answers the skills' and
// monsters' queries; and shows sparks and floating numbers from pools.
//
// It is every world the lower layers see: the run's (IBattleWorld), the
// schedule's (ISpawnWorld), the map's (IMapWorld), the monsters'
// (IEnemyWorld), the skills' (ISkillWorld) and the pickups' and hero's
// (IItemWorld). It attaches itself to each while it lives.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/IBattleWorld.h"
#include "battle/IMapWorld.h"
#include "battle/ISpawnWorld.h"
#include "battle/MonsterSpawner.h"
#include "crowd/Crowd.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "entity/HpDecNum.h"
#include "entity/IEnemyWorld.h"
#include "entity/IItemWorld.h"
#include "framework/AnimEndPutPool.h"
#include "framework/MonoSingleton.h"
#include "skill/ISkillWorld.h"
#include "world/NewestShown.h"

namespace eng {
class Template;
}
namespace eng::render {
class Camera;
}

namespace wg {

class BattleItem;
class GroundTiles;
class ColliderScene;
class Enemy;
class MapManager;
struct MonsterConfig;
class Player;

class BattleScene : public MonoSingleton<BattleScene>,
                    public IBattleWorld,
                    public ISpawnWorld,
                    public IMapWorld,
                    public IEnemyWorld,
                    public ISkillWorld,
                    public IItemWorld {
public:
    static constexpr std::string_view kTypeName = "BattleScene";
    static constexpr std::string_view kEnemyHitPool = "EnemyHit";
    // Damage numbers and hit sparks on screen at once: as many as their pools keep.
    using ShownNumbers = NewestShown<HpDecNum, 50>;
    using ShownSparks = NewestShown<AnimEndPutPool, 50>;
    // The screen size may settle after the first frame: the camera is read again then.
    static constexpr float kCameraResettleSeconds = 0.1f;
    static constexpr float kDropScatterSeconds = 0.3f;
    static constexpr float kDropScatterRadius = 0.5f;

    // Authored: paths below the scene root.
    std::string backgroundLayerPath = "BackgroundLayer";
    std::string entityLayerPath = "EntityLayer";
    std::string effectLayerPath = "EffectLayer";
    std::string numCanvasPath = "NumCanvas";
    std::string mainCameraPath = "MainCamera";
    std::string playerPath = "EntityLayer/Player";

    ENG_REFLECT(BattleScene, backgroundLayerPath, entityLayerPath, effectLayerPath, numCanvasPath, mainCameraPath,
                playerPath)

    // Run start (the loading flow calls PrestartBattle once the scene is up).
    void PrestartBattle();
    void StartBattle();
    void PlayBgm();

    // Monsters.
    void CreateMonsters();
    void CreateMonster(std::string_view id, eng::Vec3 pos, std::optional<eng::Vec2> moveDir = std::nullopt);
    void UpdateZoneEnemyCount() { spawner_->UpdateZoneEnemyCount(); }
    const std::vector<eng::Handle<Enemy>>& enemyList() const { return enemyList_; }

    // Queries. Null when there is no live monster (on screen, for the last).
    Enemy* NearestEnemy() const;
    Enemy* RandomEnemy();
    Enemy* RandomEnemyInCamera();
    // Strict overlap: a box that only touches the camera rectangle is off screen.
    bool IsEnemyInCameraBound(const Enemy& enemy) const;
    bool IsInCameraBound(const eng::Rect& rect) const;

    // Effects.
    void ShowRelifeText() override;

    Player* player() const { return player_.Get(); }
    const eng::Rect& cameraBound() const { return cameraBound_; }
    eng::Vec2 mainCameraSize() const { return mainCameraSize_; }
    const ZoneEnemyCount& zoneEnemyCount() const { return spawner_->zoneEnemyCount(); }
    bool HasHpDecNumPool() const { return !hpDecNumPoolName_.empty(); }

    // IBattleWorld
    IBattleHero& Hero() override;
    void ShowHpDecNum(eng::Vec3 pos, HpDecNumType type, int num) override;
    void CreateBossMap(std::string_view bossMapId) override;
    void RemoveAllEnemy() override;
    void UpdateCameraBound() override;
    void SetBoundSize(bool hasXBound, bool hasYBound) override;
    void CreateOnceSpawnById(std::string_view onceSpawnId) override;

    // ISpawnWorld, IMapWorld and IEnemyWorld
    eng::Vec3 HeroPosition() const override;
    eng::Rect CameraBound() const override { return cameraBound_; }
    SpawnMapBounds MapBounds() const override;
    int LiveEnemyCount() const override { return static_cast<int>(enemyList_.size()); }
    std::vector<eng::Vec2> EnemyPositions() override;
    void CreateMonster(const MonsterSpawnRequest& request) override;
    void DropBattleItem(const BattleItemDropRequest& request) override;

    // IMapWorld
    eng::GameObject& BackgroundLayer() override { return Layer(backgroundLayer_); }
    eng::GameObject& EntityLayer() override { return Layer(entityLayer_); }
    bool IsInPlay() const override;
    void SetGroundLook(eng::Vec3 gridSize, eng::Color clearColor) override;

    // IEnemyWorld
    Entity* HeroEntity() override;
    crowd::Crowd& Crowd() override { return *crowd_; }
    void RemoveMonster(Enemy& enemy) override;
    void DropBattleItem(eng::Vec3 pos, std::string_view itemId, int count, int value) override;
    void CreateEnemyHitEffect(eng::Vec3 pos) override;

    // ISkillWorld
    Entity* GetNearestEnemy() override;
    Entity* GetRandomEnemy() override;
    Entity* GetRandomEnemyInCamera() override;
    eng::GameObject* EffectLayer() override { return effectLayer_.Get(); }
    eng::GameObject* SummonLayer() override { return entityLayer_.Get(); }

    // IItemWorld
    void GainBattleItem(BattleItem& item) override;
    eng::GameObject* HeroNode() override;

protected:
    void OnAwake() override;
    void OnDestroyIns() override;
    void OnDuplicateInstance() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    eng::GameObject& Layer(const eng::Handle<eng::GameObject>& layer) const;
    void ReadCamera();
    eng::Coroutine ResettleCamera();
    void FlushRemovals();
    void Attach();
    void Detach();
    void CreatePools();
    void OnBattlePrestart();
    eng::Coroutine PrestartNextFrame();
    void OnBattleStartPanelClose();
    void OnBossTipClose();
    void OnUpgradeLv(int lv);
    void OnBattleTimeChange(int battleTime);
    void OpenStartPanel();
    void SpawnEnemy(const MonsterConfig& config, const eng::Template& prefab, eng::Vec3 pos,
                    std::optional<eng::Vec2> moveDir);
    void CreateDroppedItems(const eng::Template& prefab, std::string itemId, eng::Vec3 pos, int count, int value);

    eng::Handle<eng::GameObject> backgroundLayer_;
    eng::Handle<eng::GameObject> entityLayer_;
    eng::Handle<eng::GameObject> effectLayer_;
    eng::Handle<eng::GameObject> numCanvas_;
    eng::Handle<eng::render::Camera> mainCamera_;
    eng::Handle<Player> player_;
    eng::Handle<ColliderScene> colliderScene_;
    eng::Handle<GroundTiles> ground_;
    std::unique_ptr<crowd::Crowd> crowd_;
    std::unique_ptr<MonsterSpawner> spawner_;
    std::vector<eng::Handle<Enemy>> enemyList_;
    std::vector<eng::Handle<Enemy>> tempEnemyList_;
    std::vector<eng::Handle<Enemy>> removeEnemyList_;
    std::vector<eng::Vec2> enemyPositions_;  // reused by the spawn schedule's recount
    eng::Vec2 mainCameraSize_;
    eng::Rect cameraBound_;
    std::string hpDecNumPoolName_;
    ShownNumbers shownNumbers_;
    ShownSparks shownSparks_;
    std::string relifeTextPoolName_;
    bool attached_ = false;
    // Template loads that complete after the scene is gone must not touch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Previously installed worlds, reinstalled on detach.
    IEnemyWorld* previousEnemyWorld_ = nullptr;
    ISkillWorld* previousSkillWorld_ = nullptr;
    IItemWorld* previousItemWorld_ = nullptr;
};

}  // namespace wg
