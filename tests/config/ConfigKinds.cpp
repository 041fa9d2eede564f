/*
 * Lists the config kinds for tests that treat them alike, each row giving a kind's name, a
 * conversion from JSON to its type and back, a way to count its stored records, and its field
 * names. Tests take a row as their parameter or loop over the whole list. They dispatch a record
 * under the row's name and ask the row's counter where it landed, or send shipped records through
 * the conversion and compare the keys that come out. The templates supply the typed part, so a
 * test can handle a kind without naming its C++ type.
 */
#include "config/ConfigKinds.h"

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

namespace wg::test {

namespace {

using eng::json::Json;

// Passes one record through T and returns what T writes. Only keys that T itself writes can appear
// in the result, and that is what the callers rely on. If a MonsterConfig record were authored
// with "hpp" instead of "hp", the result would have no "hpp", and the comparison in
// ShippedConfigTest would list records[0].hpp as unknown. The keys must also come out in the order
// given by the row's field list.
template <class T>
Json RoundTrip(const Json& authored) {
    // A new record for each call, so no value from an earlier conversion can show up in this one.
    // A field that the authored JSON leaves out keeps the default it has in T.
    T record;
    // Nothing here looks at the context after the read, so a caller judges the outcome by the
    // returned JSON.
    eng::json::ReadContext ctx("round trip");
    eng::json::FromJson(authored, record, ctx);
    return eng::json::ToJson(record);
}

// Chosen for kinds that hold one record, because Single returns a pointer, which is null until a
// record has been stored. The result cannot exceed 1, even when a later record has replaced an
// earlier one. ShippedConfigTest uses this: a single kind authored twice gives 2 authored against
// 1 stored, and the test fails.
template <class T>
std::size_t Count(const T* single) {
    return single ? 1 : 0;
}

// Chosen for kinds kept by id, because Table returns a ConfigData. Records sharing an id count
// once, since the later one replaces the earlier: ids 1, 2, 2 give 2. Comparing that with the 3
// authored records reveals the duplicate.
template <class T>
std::size_t Count(const ConfigData<T>& table) {
    return table.GetAll().size();
}

}  // namespace

// The list is built on the first call, so it is ready even when test suites ask for it during
// static initialization. A row's name must equal the kind text used in documents. Its counter must
// use Single or Table according to how the kind was registered, as the other accessor trips an
// assertion in debug builds. The field names are compared as one string, so their order matters,
// and so does the space ending each broken literal: without it "hpDecNumPrefab" and
// "relifeTextPrefab" would join into one name.
const std::vector<ConfigKind>& AllConfigKinds() {
    // clang-format off
    static const std::vector<ConfigKind> kinds{
        {"BattleConfig", RoundTrip<BattleConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<BattleConfig>()); },
         "loopAdSkillId dropBoxId dropFragmentId battleItemAccelConfig hpDecNumPrefab "
         "relifeTextPrefab enemyHitMaterial enemyDeadMaterial enemyHitEffectPrefab "
         "playerAddHpPrefab playerRelifeEffPrefab chestCoin enemyHitAudio battleBgm"},
        {"HeroExpConfig", RoundTrip<HeroExpConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<HeroExpConfig>()); },
         "heroExpList"},
        {"AdditionDescConfig", RoundTrip<AdditionDescConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<AdditionDescConfig>()); },
         "typeDescList"},
        {"TaskConfig", RoundTrip<TaskConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<TaskConfig>()); },
         "id desc taskType rewardType rewardCurrencyCount rewardHeroId rewardSkillId "
         "hasFirstSpecialReward firstSpecialRewardType specialRewardCurrencyCount "
         "specialRewardHeroId specialRewardSkillId canRepeat canDouble extraOperation condition lv "
         "heroId time skillId count bossId currencyCount"},
        {"PropConfig", RoundTrip<PropConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<PropConfig>()); },
         "id propName desc icon costList additionCountList"},
        {"HeroRandomWakeUpAttributeCommonConfig", RoundTrip<HeroRandomWakeUpAttributeCommonConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<HeroRandomWakeUpAttributeCommonConfig>()); },
         "firstProbabilityCount watchAdGainProbabilityCount perProbabilityCount coinWeightRatio "
         "probabilityUpCoinWeightRatio fragmentWeightRatio probabilityUpFragmentWeightRatio "
         "normalDesc probabilityUpDesc randomAdditionCountConfig"},
        {"LobbyAudioConfig", RoundTrip<LobbyAudioConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<LobbyAudioConfig>()); },
         "lobbyBgm btnClick panelOpen"},
        {"CurrencyConfig", RoundTrip<CurrencyConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<CurrencyConfig>()); },
         "initCurrency coinName fragmentName randomCouponName coinIcon fragmentIcon "
         "randomCouponIcon coinDesc fragmentDesc randomCouponDesc costLabelPrefab shareMaxCount"},
        {"ExchangeCodeConfig", RoundTrip<ExchangeCodeConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<ExchangeCodeConfig>()); },
         "codeList"},
        {"RoomActConfig", RoundTrip<RoomActConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<RoomActConfig>()); },
         "heroFreeId heroFreeTime couponTime couponCDTime coinTime coinCDTime ringId ringTime "
         "ringCDTime wakeUpHeroCDTime hideHeroId hideHeroTime adHeroId idleRewardList"},
        {"SuperWeaponTestConfig", RoundTrip<SuperWeaponTestConfig>,
         [](const ConfigRegistry& r) { return Count(r.Single<SuperWeaponTestConfig>()); },
         "itemConfigList"},
        {"MonsterConfig", RoundTrip<MonsterConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<MonsterConfig>()); },
         "id monsterName hp damage speed moveRule damageInterval exp priority mass "
         "recoveryOutCamera recoveryTime isFinalBoss skillIdList killToWin ignoreFrozenBuff "
         "dropList enemyPrefab enemyIconAnim"},
        {"BattleItemConfig", RoundTrip<BattleItemConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<BattleItemConfig>()); },
         "id type itemName desc useEnemyExp canAddLevelRatio ignoreMagnet isFlyToPlayer "
         "autoRecycle prefab audioConfig bossMapId bossOnceCreateConfigId addValue timeAddValue "
         "skillId extraDropRandom"},
        {"SkillConfig", RoundTrip<SkillConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<SkillConfig>()); },
         "id skillType skillName desc initIsUnlock isSuper isPassiveSkill isHiddenSkill "
         "isHideCard skillSynthesis additionCountList icon maxLv damageRange cd fireBulletCount "
         "fireInterval damageInterval hitForce hitForceTime targetType fireAngle "
         "isSymmetricalAngle bulletMoveSpeed bulletUpOffset bulletUpDownRandomOffset "
         "bulletMoveSpeedAddition atkRangeUpAddition recoveryDuration recoveryOnColliderCount "
         "recoveryOutOfCamera bounceWall autoSyncMoveDirRotation moveAccel radius birdBoomRange "
         "invincibleTime emptyBulletRemove removeInTime effectPrefab buffList fireAudioConfig"},
        {"HeroConfig", RoundTrip<HeroConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<HeroConfig>()); },
         "id heroName desc unFindDesc hp moveSpeed initHeroState unlockType currencyCount "
         "shareNeedTime lucky bgSprite trailColor heroSpine heroUpgradeSpine additionCountList "
         "skillIdList"},
        {"HeroAttributeConfig", RoundTrip<HeroAttributeConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<HeroAttributeConfig>()); },
         "id attributeName attributeType icon"},
        {"LevelConfig", RoundTrip<LevelConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<LevelConfig>()); },
         "id levelName level difficultyLevel repeatSpawnConfig onceSpawnConfig monsterHpRatio "
         "repeatMonsterCountRatio dropRatio finalBossId helpTip bgImg bossIconAnimPath"},
        {"LevelMapConfig", RoundTrip<LevelMapConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<LevelMapConfig>()); },
         "id cellSize gridSize defaultBgColor onlyHorizontal randomMapList ruleMapList "
         "bossMapList"},
        {"AttributeAdditionCountConfig", RoundTrip<AttributeAdditionCountConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<AttributeAdditionCountConfig>()); },
         "id desc isSuper additionCountList"},
        {"MonsterRepeatSpawnConfig", RoundTrip<MonsterRepeatSpawnConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<MonsterRepeatSpawnConfig>()); },
         "id spawnTime monsterIds maxCountInCamera perSpawnRange interval"},
        {"MonsterOnceSpawnConfig", RoundTrip<MonsterOnceSpawnConfig>,
         [](const ConfigRegistry& r) { return Count(r.Table<MonsterOnceSpawnConfig>()); },
         "id spawnTime createType monsterIds itemIds spawnType formationConfig sameMoveDir radius "
         "count offsetVec2"},
    };
    // clang-format on
    return kinds;
}

}  // namespace wg::test
