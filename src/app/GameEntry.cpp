/*
 * Sets up the persistent root when it awakes: it marks its node to outlast scene changes, keeps
 * the screen on and creates the managers one by one beneath itself. Being children, the managers
 * live as long as the root does.
 */
#include "app/GameEntry.h"

#include "app/GameConfigKinds.h"
#include "audio/AudioManager.h"
#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/PoolManager.h"
#include "meta/CommonDataManager.h"
#include "meta/ExchangeCodeManager.h"
#include "meta/HeroManager.h"
#include "meta/InventoryManager.h"
#include "meta/LevelManager.h"
#include "meta/PropManager.h"
#include "meta/TaskManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/share/PlatformShareManager.h"
#include "skill/SkillDataManager.h"

namespace wg {

void GameEntry::OnAwake() {
    auto& runtime = eng::Runtime::Get();
    runtime.scenes().DontDestroyOnLoad(gameObject());
    runtime.device().SetKeepScreenOn(true);
    // The new ConfigManager serves as the registry here, so the config kinds are in place before
    // the next manager is created.
    AddGameConfigKinds(AddManager<ConfigManager>());
    // Each call returns only after that manager's creation step, so a manager can rely on those
    // above it but not on those below.
    AddManager<PoolManager>();
    AddManager<AudioManager>();
    AddManager<AnalyticsManager>();
    AddManager<PlatformShareManager>();
    AddManager<CommonDataManager>();
    AddManager<LevelManager>();
    AddManager<InventoryManager>();
    AddManager<PropManager>();
    AddManager<TaskManager>();
    AddManager<HeroManager>();
    AddManager<SkillDataManager>();
    AddManager<ExchangeCodeManager>();
    AddManager<BattleManager>();
}

}  // namespace wg
