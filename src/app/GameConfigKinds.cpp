/*
 * Declares to a registry which config types exist and whether each is a single record or a table
 * of many. Both GameEntry and the content check call it before loading, so the check knows the
 * same kinds as the running game.
 */
#include "app/GameConfigKinds.h"

#include "audio/LobbyAudioConfig.h"
#include "battle/BattleConfig.h"
#include "battle/BattleItemConfig.h"
#include "battle/LevelMapConfig.h"
#include "battle/MonsterConfig.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "battle/MonsterRepeatSpawnConfig.h"
#include "meta/AttributeAdditionCountConfig.h"
#include "meta/CurrencyConfig.h"
#include "meta/ExchangeCodeConfig.h"
#include "meta/HeroAttributeConfig.h"
#include "meta/HeroConfig.h"
#include "meta/HeroExpConfig.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"
#include "meta/LevelConfig.h"
#include "meta/PropConfig.h"
#include "meta/RoomActConfig.h"
#include "meta/TaskConfig.h"
#include "skill/AdditionDescConfig.h"
#include "skill/SkillConfig.h"
#include "skill/SuperWeaponTestConfig.h"

namespace wg {

void AddGameConfigKinds(ConfigRegistry& registry) {
    // A record's kind is tested in the order of these calls, which is why single and table kinds
    // are mixed. Sorting them could give a record that fits two kinds to the other one.
    registry.AddSingleKind<BattleConfig>();
    registry.AddSingleKind<HeroExpConfig>();
    // The only kind with a follow-up step: the callback has the descriptions build their map
    // through InitDescMap, which the plain registration would leave out.
    registry.AddSingleKind<AdditionDescConfig>([](AdditionDescConfig& descs) { descs.InitDescMap(); });
    registry.AddTableKind<TaskConfig>();
    registry.AddTableKind<PropConfig>();
    registry.AddSingleKind<HeroRandomWakeUpAttributeCommonConfig>();
    registry.AddSingleKind<LobbyAudioConfig>();
    registry.AddSingleKind<CurrencyConfig>();
    registry.AddSingleKind<ExchangeCodeConfig>();
    registry.AddSingleKind<RoomActConfig>();
    registry.AddSingleKind<SuperWeaponTestConfig>();
    registry.AddTableKind<MonsterConfig>();
    registry.AddTableKind<BattleItemConfig>();
    registry.AddTableKind<SkillConfig>();
    registry.AddTableKind<HeroConfig>();
    registry.AddTableKind<HeroAttributeConfig>();
    registry.AddTableKind<LevelConfig>();
    registry.AddTableKind<LevelMapConfig>();
    registry.AddTableKind<AttributeAdditionCountConfig>();
    registry.AddTableKind<MonsterRepeatSpawnConfig>();
    registry.AddTableKind<MonsterOnceSpawnConfig>();
}

}  // namespace wg
