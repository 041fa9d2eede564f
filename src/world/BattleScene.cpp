/*
 * Sets up a running battle scene and drives it frame by frame. A run begins in PrestartBattle,
 * passes through BattleManager and comes back as battle events, which build the map, hero, first
 * monsters and pools before the battle starts, directly or after up to two panels. While in play,
 * Update refreshes the camera rectangle, runs collisions, steps the crowd and then updates the
 * monsters; LateUpdate moves the camera after the hero. Scene objects are held by handles that can
 * read as null, so lookups check them. Monsters removed during a frame stay in enemyList_ until
 * FlushRemovals drops them.
 */
#include "world/BattleScene.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "battle/BattleCameraView.h"
#include "battle/BattleConfig.h"
#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "battle/MapManager.h"
#include "collision/ColliderScene.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "framework/IPanelOpener.h"
#include "framework/PoolManager.h"
#include "meta/CommonDataManager.h"
#include "meta/LevelConfig.h"
#include "meta/LevelManager.h"
#include "world/GroundTiles.h"

namespace wg {

void BattleScene::OnAwake() {
    eng::GameObject& root = gameObject();
    // A missing node is logged and yields an empty handle instead of stopping the scene. Layer()
    // later replaces an empty background or entity layer with the root.
    auto find = [&root](const std::string& path, const char* what) {
        eng::GameObject* node = root.Find(path);
        if (node == nullptr) eng::Log::Error("战斗场景缺少节点 {}: {}", what, path);
        return node != nullptr ? node->handle() : eng::Handle<eng::GameObject>();
    };
    backgroundLayer_ = find(backgroundLayerPath, "backgroundLayer");
    entityLayer_ = find(entityLayerPath, "entityLayer");
    effectLayer_ = find(effectLayerPath, "effectLayer");
    numCanvas_ = find(numCanvasPath, "numCanvas");
    // The camera may be absent: ReadCamera then falls back to the constant size and aspect, and
    // LateUpdate does nothing.
    if (eng::GameObject* camera = root.Find(mainCameraPath))
        mainCamera_ = eng::Handle<eng::render::Camera>(camera->GetComponent<eng::render::Camera>());
    if (eng::GameObject* hero = root.Find(playerPath)) player_ = eng::Handle<Player>(hero->GetComponent<Player>());
    if (!player_) eng::Log::Error("战斗场景缺少主角: {}", playerPath);
    colliderScene_ = eng::Handle<ColliderScene>(root.GetComponent<ColliderScene>());
    if (eng::GameObject* background = backgroundLayer_.Get())
        ground_ = eng::Handle<GroundTiles>(background->GetComponent<GroundTiles>());
    crowd_ = std::make_unique<crowd::Crowd>();
    spawner_ = std::make_unique<MonsterSpawner>(static_cast<ISpawnWorld&>(*this));
    if (MapManager* map = MapManager::Instance()) map->SetWorld(*this);
    ReadCamera();
    StartCoroutine(ResettleCamera());
    // Comes after the lookups and the creation of the crowd and spawner, because once installed
    // this object can be queried by others, and Crowd() dereferences crowd_ without a check.
    Attach();
}

void BattleScene::OnDuplicateInstance() { eng::Log::Error("战斗场景重复: {}", gameObject().name()); }

void BattleScene::OnDestroyIns() {
    *alive_ = false;
    // Undoes Attach while this object is still whole, so the manager and the three installed
    // worlds don't keep a pointer to a destroyed scene.
    Detach();
    eng::Runtime::Get().time().SetTimeScale(1.0f);  // undoes double speed
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllEffect();
}

void BattleScene::Attach() {
    if (BattleManager* battle = BattleManager::Instance()) battle->SetBattleWorld(this);
    // Install hands back the world it replaces. Each is kept so that Detach can put it back.
    previousEnemyWorld_ = IEnemyWorld::Install(this);
    previousSkillWorld_ = ISkillWorld::Install(this);
    previousItemWorld_ = IItemWorld::Install(this);
    attached_ = true;
}

// The attached_ flag makes a second call, or one without an earlier Attach, do nothing. Each
// previous world is put back only if this scene is still the current one, so a world installed
// later by someone else is not displaced.
void BattleScene::Detach() {
    if (!attached_) return;
    attached_ = false;
    if (BattleManager* battle = BattleManager::Instance()) battle->SetBattleWorld(nullptr);
    if (IEnemyWorld::Current() == this) IEnemyWorld::Install(previousEnemyWorld_);
    if (ISkillWorld::Current() == this) ISkillWorld::Install(previousSkillWorld_);
    if (IItemWorld::Current() == this) IItemWorld::Install(previousItemWorld_);
}

void BattleScene::Start() {
    const BattleConfig* config = ConfigManager::Instance()->Single<BattleConfig>();
    if (config == nullptr) return;
    // The load may finish after the scene is destroyed, so the callback captures a handle, not a
    // bare this, and gives up when the handle is empty. The other template loads of this class
    // follow the same pattern.
    const eng::Handle<BattleScene> self(this);
    config->enemyHitEffectPrefab.Load([self](std::shared_ptr<const eng::Template> prefab) {
        BattleScene* scene = self.Get();
        if (scene == nullptr || prefab == nullptr) return;
        PoolManager::Instance()->InitPool(std::string(kEnemyHitPool), prefab, scene->effectLayer_.Get(), 2, 4,
                                          ShownSparks::kMaxShown);
    });
}

// Listeners are registered under this as their key, and OnDisable removes them by the same key. An
// event added here needs its counterpart there, or its lambda would outlive the scene with a
// dangling this.
void BattleScene::OnEnable() {
    BattleEvent::OnBattlePrestart().AddListener(this, [this] { OnBattlePrestart(); });
    BattleEvent::OnBattleStart().AddListener(this, [] { eng::Log::Info("BattleStart"); });
    BattleEvent::OnBattleEnd().AddListener(this, [] { eng::Log::Info("BattleEnd"); });
    BattleEvent::OnBattleTimeChange().AddListener(this, [this](int time) { OnBattleTimeChange(time); });
    BattleEvent::OnUpgradeLv().AddListener(this, [this](int lv) { OnUpgradeLv(lv); });
    BattleEvent::OnBattleStartPanelClose().AddListener(this, [this] { OnBattleStartPanelClose(); });
    BattleEvent::OnBossTipClose().AddListener(this, [this] { OnBossTipClose(); });
}

void BattleScene::OnDisable() {
    BattleEvent::OnBattlePrestart().RemoveListener(this);
    BattleEvent::OnBattleStart().RemoveListener(this);
    BattleEvent::OnBattleEnd().RemoveListener(this);
    BattleEvent::OnBattleTimeChange().RemoveListener(this);
    BattleEvent::OnUpgradeLv().RemoveListener(this);
    BattleEvent::OnBattleStartPanelClose().RemoveListener(this);
    BattleEvent::OnBossTipClose().RemoveListener(this);
}

// Only going into the background triggers the save check; coming back is just logged.
void BattleScene::OnApplicationPause(bool paused) {
    eng::Log::Info("OnApp Pause {}", paused);
    if (!paused) return;
    if (BattleManager* battle = BattleManager::Instance()) battle->CheckSaveResumeBattleData();
}

// Returns a reference, so a missing layer falls back to the scene root and callers get a usable
// parent node.
eng::GameObject& BattleScene::Layer(const eng::Handle<eng::GameObject>& layer) const {
    eng::GameObject* node = layer.Get();
    return node != nullptr ? *node : gameObject();
}

// ---- Camera ----------------------------------------------------------------

void BattleScene::ReadCamera() {
    // Orthographic size is half the view's height, hence the doubling. With size 5 and aspect 0.5
    // the view is 5 wide and 10 high. The rectangle depends on this size, so it is recomputed at
    // once.
    const eng::render::Camera* camera = mainCamera_.Get();
    const float size = camera != nullptr ? camera->orthographicSize : kBattleCameraOrthographicSize;
    const float aspect = camera != nullptr ? camera->Aspect() : kBattleWidestAspect;
    mainCameraSize_ = {2.0f * size * aspect, 2.0f * size};
    UpdateCameraBound();
}

eng::Coroutine BattleScene::ResettleCamera() {
    co_await eng::WaitForSeconds(kCameraResettleSeconds);
    ReadCamera();
}

void BattleScene::UpdateCameraBound() {
    // The rectangle is stored as its lower corner plus width and height. With the centre at (2, 3)
    // and a 5 by 10 view it becomes (-0.5, -2, 5, 10). Without a camera the hero's position serves
    // as the centre, and without a hero the origin.
    const eng::render::Camera* camera = mainCamera_.Get();
    const eng::Vec2 centre = camera != nullptr ? camera->transform().position().xy() : HeroPosition().xy();
    cameraBound_ = {centre.x - mainCameraSize_.x / 2.0f, centre.y - mainCameraSize_.y / 2.0f, mainCameraSize_.x,
                    mainCameraSize_.y};
}

void BattleScene::LateUpdate() {
    // The camera keeps the hero in the middle of the view.
    eng::render::Camera* camera = mainCamera_.Get();
    // Without a hero HeroPosition() would return the origin and the camera would jump there, so it
    // stays where it is.
    if (camera == nullptr || !player_) return;
    const eng::Vec3 hero = HeroPosition();
    const eng::Vec3 at = camera->transform().position();
    // Only x and y follow the hero; z keeps the camera's own depth.
    camera->transform().SetPosition({hero.x, hero.y, at.z});
    if (GroundTiles* ground = ground_.Get()) {
        // Built from the hero's position after this frame's movement. cameraBound_ was computed at
        // the start of Update, from where the camera stood then, and would leave the ground behind
        // the view.
        const eng::Rect view{hero.x - mainCameraSize_.x / 2.0f, hero.y - mainCameraSize_.y / 2.0f, mainCameraSize_.x,
                             mainCameraSize_.y};
        ground->Cover(view);
    }
}

// ---- Run start -------------------------------------------------------------

void BattleScene::PrestartBattle() {
    PlayBgm();
    BattleManager& battle = *BattleManager::Instance();
    // Both branches only prepare the run. The rest of the setup hangs on the prestart event, where
    // PrestartNextFrame asks IsResumeBattle() again to decide whether the start panels are shown.
    if (battle.IsResumeBattle()) {
        battle.ResumeLastBattle();
    } else {
        battle.PrestartBattle();
    }
}

void BattleScene::PlayBgm() {
    const BattleConfig* config = ConfigManager::Instance()->Single<BattleConfig>();
    AudioManager* audio = AudioManager::Instance();
    if (config == nullptr || audio == nullptr) return;
    audio->PlayMusic(config->battleBgm.audioPath, true);
}

void BattleScene::OnBattlePrestart() { StartCoroutine(PrestartNextFrame()); }

eng::Coroutine BattleScene::PrestartNextFrame() {
    // Yields one frame, so the setup below runs outside the event's own call and after its other
    // listeners.
    co_await eng::NextFrame();
    eng::Log::Info("Battle Prestart");
    BattleManager& battle = *BattleManager::Instance();
    if (MapManager* map = MapManager::Instance()) {
        const LevelConfig* level = battle.LevelData().LevelConfig();
        // A run without a level config asks the map for level "0".
        const std::string levelNumber = std::to_string(level != nullptr ? level->level : 0);
        map->InitLevelConfig(levelNumber);
    }
    if (Player* hero = player_.Get()) hero->Init();
    // Refreshes the view size and rectangle before the first spawn, since the spawner can query
    // CameraBound() and Update may not have run for this battle yet.
    ReadCamera();
    CreateMonsters();
    CreatePools();
    // A resumed run goes straight on; a new one waits for the start panel and possibly the boss
    // tip.
    if (battle.IsResumeBattle()) {
        StartBattle();
    } else {
        OpenStartPanel();
    }
}

// Pool names stay empty until their templates arrive. ShowHpDecNum and ShowRelifeText test the
// name and show nothing before that, so an effect requested early is dropped, not queued.
void BattleScene::CreatePools() {
    const BattleConfig* config = ConfigManager::Instance()->Single<BattleConfig>();
    if (config == nullptr) return;
    const eng::Handle<BattleScene> self(this);
    config->hpDecNumPrefab.Load([self](std::shared_ptr<const eng::Template> prefab) {
        BattleScene* scene = self.Get();
        if (scene == nullptr || prefab == nullptr) return;
        // The template's own name becomes the pool's key. It is stored because every later request
        // to the pool must use the same one.
        scene->hpDecNumPoolName_ = prefab->name();
        PoolManager::Instance()->InitPool(scene->hpDecNumPoolName_, prefab, scene->numCanvas_.Get(), 2, 4,
                                          ShownNumbers::kMaxShown);
    });
    config->relifeTextPrefab.Load([self](std::shared_ptr<const eng::Template> prefab) {
        BattleScene* scene = self.Get();
        if (scene == nullptr || prefab == nullptr) return;
        scene->relifeTextPoolName_ = prefab->name();
        PoolManager::Instance()->InitPool(scene->relifeTextPoolName_, prefab, scene->numCanvas_.Get(), 1, 1, 2);
    });
}

void BattleScene::OpenStartPanel() {
    const CommonDataManager* common = CommonDataManager::Instance();
    const int battleCount = common != nullptr ? common->GetCommonData().battleCount : 0;
    // Counts 0 and 1 get the first panel, 2 and above the second. Missing common data counts as 0.
    const std::string_view panel = battleCount < 2 ? kSuperWeaponTestPanel : kLoopAdPanel;
    // The callback raises the same event as a closing panel, so a skipped panel still leads to
    // OnBattleStartPanelClose and the run does not stall in Prepare.
    Panels::OpenUIOrSkip(panel, {}, [] { BattleEvent::OnBattleStartPanelClose().Invoke(); });
}

void BattleScene::OnBattleStartPanelClose() {
    BattleManager& battle = *BattleManager::Instance();
    // Only a battle still in Prepare may go on, so a repeated or late close event cannot start it
    // twice.
    if (battle.BattleStatus() != BattleStatus::Prepare) return;
    const LevelConfig* level = battle.LevelData().LevelConfig();
    LevelManager* levels = LevelManager::Instance();
    const bool wonBefore = levels != nullptr && levels->GetLevelItemStoreData(battle.levelId()).killBossCount > 0;
    // A level whose boss was killed before needs no introduction. Without a level config there is
    // no finalBossId to show, so the battle starts directly as well.
    if (wonBefore || level == nullptr) {
        StartBattle();
        return;
    }
    BossTipData tip{true, level->finalBossId, battle.levelId()};
    Panels::OpenUIOrSkip(kBossTipPanel, std::move(tip), [] { BattleEvent::OnBossTipClose().Invoke(); });
}

// The tip's closing has two meanings, told apart by the status: a paused battle resumes, one in
// Prepare starts. In other states the event is ignored.
void BattleScene::OnBossTipClose() {
    BattleManager& battle = *BattleManager::Instance();
    if (battle.BattleStatus() == BattleStatus::Pause) {
        battle.ResumeBattle();
    } else if (battle.BattleStatus() == BattleStatus::Prepare) {
        StartBattle();
    }
}

void BattleScene::StartBattle() { BattleManager::Instance()->StartBattle(); }

// The time argument is unused because CreateMonsters reads the time from BattleManager itself.
void BattleScene::OnBattleTimeChange(int /*battleTime*/) { CreateMonsters(); }

void BattleScene::OnUpgradeLv(int /*lv*/) {
    // Pauses before the panel is requested. If the panel is skipped, the callback's ResumeBattle
    // must come after this pause, or the run would stay paused.
    BattleManager::Instance()->PauseBattle();
    // Without the offer the run goes on as if it closed without a choice.
    Panels::OpenUIOrSkip(kLvUpPanel, {}, [] {
        if (BattleManager* battle = BattleManager::Instance()) battle->ResumeBattle();
    });
}

bool BattleScene::IsInPlay() const {
    const BattleManager* battle = BattleManager::Instance();
    return battle != nullptr && battle->IsInPlay();
}

void BattleScene::SetGroundLook(eng::Vec3 /*gridSize*/, eng::Color clearColor) {
    if (eng::render::Camera* camera = mainCamera_.Get()) camera->backgroundColor = clearColor;
}

// ---- The frame -------------------------------------------------------------

void BattleScene::Update() {
    // Outside play nothing here advances: no collisions, crowd steps or monster updates.
    // LateUpdate has no such check, so the camera keeps following the hero.
    if (!IsInPlay()) return;
    const float dt = eng::Runtime::Get().time().deltaTime();
    UpdateCameraBound();
    if (ColliderScene* collisions = colliderScene_.Get()) collisions->OnUpdate(cameraBound_);
    // Drops monsters removed during collisions, so the loop below walks a list without them.
    FlushRemovals();
    // The monsters read the step's displacements in their own update.
    if (dt > 0.0f) crowd_->Step(dt);
    // Walks by index and rereads the size each pass, because a spawn during an update may append
    // to the vector and invalidate iterators. A monster destroyed earlier in the loop has an empty
    // handle and is skipped.
    for (std::size_t i = 0; i < enemyList_.size(); ++i) {
        if (Enemy* enemy = enemyList_[i].Get()) enemy->OnUpdate(dt);
    }
    FlushRemovals();
}

void BattleScene::FlushRemovals() {
    // The removal list serves only as a sign that something died; which entries go is decided by
    // their handles. Frames without removals skip the pass over the whole list.
    if (removeEnemyList_.empty()) return;
    // Every listed enemy's object is destroyed, so its handle reads as gone:
    // one pass drops them all, keeping the others in creation order.
    std::erase_if(enemyList_, [](const eng::Handle<Enemy>& enemy) { return !enemy; });
    removeEnemyList_.clear();
}

// ---- Hero ------------------------------------------------------------------

IBattleHero& BattleScene::Hero() {
    // Returns a reference, so a hero must exist. Code that can do without one should use player(),
    // HeroEntity() or HeroNode(), which may return null.
    Player* hero = player_.Get();
    assert(hero != nullptr && "the battle scene template must place a Player at playerPath");
    return *hero;
}

Entity* BattleScene::HeroEntity() { return player_.Get(); }

eng::GameObject* BattleScene::HeroNode() {
    Player* hero = player_.Get();
    return hero != nullptr ? &hero->gameObject() : nullptr;
}

eng::Vec3 BattleScene::HeroPosition() const {
    const Player* hero = player_.Get();
    return hero != nullptr ? hero->transform().position() : eng::Vec3{};
}

SpawnMapBounds BattleScene::MapBounds() const {
    const MapManager* map = MapManager::Instance();
    // Without a map the spawner gets default bounds.
    if (map == nullptr) return {};
    return {map->HasXBound(), map->HasYBound(), map->BoundSize()};
}

void BattleScene::CreateBossMap(std::string_view bossMapId) {
    if (MapManager* map = MapManager::Instance()) map->CreateBossMap(bossMapId);
}

void BattleScene::SetBoundSize(bool hasXBound, bool hasYBound) {
    if (MapManager* map = MapManager::Instance()) map->SetBoundSize(hasXBound, hasYBound);
}

}  // namespace wg
