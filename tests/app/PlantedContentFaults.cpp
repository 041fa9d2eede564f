/*
 * Plants known mistakes in a copy of the game's content and tells which report line each one
 * should produce. A caller fills a root directory with CopyShippedAssets, takes a row from
 * PlantedContentFaults and hands both to Plant, which edits the files under that root and returns
 * the row's line with the record id filled in. The copy has to come first, because most rows edit
 * files and records that must already be there. Beyond the constant table the functions share no
 * state: everything passes through the files under root, so faults planted in the same root add
 * up.
 */
#include "app/PlantedContentFaults.h"

#include <filesystem>

#include "engine/json/Json.h"
#include "support/TempDirectory.h"

namespace wg::test {
namespace {

namespace fs = std::filesystem;
using eng::json::Json;

// Addresses in the table carry no extension and are relative to root, so "config/HeroConfig" under
// "/tmp/a" becomes "/tmp/a/config/HeroConfig.json". Templates, clips, scenes and sounds get the
// same suffix as config files. The parts are joined as they stand, so an address must not start
// with a slash or already end in ".json".
std::string PathOf(const std::string& root, const std::string& address) { return root + "/" + address + ".json"; }

// The id of the record that `pointer` ("/records/N/...") points into; "-" for
// an edit of a template or of a whole file.
std::string RecordIdAt(const std::string& root, const ContentEdit& edit) {
    // The closing slash is part of the prefix on purpose. It makes the length 9, which is exactly
    // where the record's index starts, and the search for the end of the index below relies on
    // that.
    const std::string records = "/records/";
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. Pointers such as "/states/0/name" or "/share/landingPageUrl" stop here, and so does an
    // empty one. The check comes before the file is read, because an edit with an empty pointer
    // may be about to create a file that does not exist yet.
    if (edit.pointer.rfind(records, 0) != 0) return "-";
    // The id is read from the copy under root and not kept in the table, so a row goes on working
    // when the shipped record at that index gets another id. The index counts from zero and need
    // not match the id: the row BossPortraitMissing edits /records/7, and its line names
    // MonsterConfig 8.
    const auto document = eng::json::Parse(eng::test::ReadText(PathOf(root, edit.file)));
    // Finds the slash that ends the index, however many digits the index has. In
    // "/records/10/skillId" the search starts at 9 and stops at 11. A pointer that ends with the
    // index has no such slash; the result is then npos, and substr below takes the whole pointer,
    // which is the record itself.
    const auto third = edit.pointer.find('/', records.size());
    // Text that does not parse leaves nothing to look into, so the answer is the same "-" as for
    // an edit outside the records. The check must stay ahead of the use of document below.
    if (!document) return "-";
    // Cuts the pointer down to the record: for "/records/2/monsterIds/0" the slash is at 10, which
    // leaves "/records/2". Adding "/id" then addresses the id of that record, whichever field the
    // edit is aimed at and however deep it lies.
    const std::string record = edit.pointer.substr(0, third);
    // The default covers a pointer that leads nowhere, so a record without an id, as in the config
    // kinds that hold a single record, yields "-" instead of an exception. That matches the dash
    // which the expected lines for such kinds carry, for example "BattleConfig -". An id that is
    // present has to be a JSON string.
    return document->value(Json::json_pointer(record + "/id"), std::string("-"));
}

// Makes one edit, in one of three forms. An empty pointer with a null value deletes the file, an
// empty pointer with text writes that text as the whole file, and any other pointer replaces a
// single value inside the document. The result goes straight to disk, so the next edit of the same
// file builds on it.
void Apply(const std::string& root, const ContentEdit& edit) {
    const std::string path = PathOf(root, edit.file);
    // Whole files are handled apart from the pointer edits because their text need not be JSON.
    // Rows such as FileThatIsNotJson and TemplateThatIsNotJson depend on broken text reaching the
    // disk unchanged, and Json::parse would throw on it.
    if (edit.pointer.empty()) {
        // Null and empty text mean different things: null takes the file away, while empty text
        // leaves a file with nothing in it. MissingSingleRecord uses null to remove
        // config/HeroExpConfig. Removing a file that is not there is no error for fs::remove, so a
        // mistyped address in such a row would pass silently here.
        if (edit.value == nullptr)
            fs::remove(path);
        else
            eng::test::WriteText(path, edit.value);
        // The steps below parse edit.value as JSON, which neither a null value nor deliberately
        // broken text would survive, so a whole-file edit has to end here.
        return;
    }
    // Text that does not parse is replaced by an empty object, so a pointer edit then produces a
    // document holding nothing but the path it names. Rows that want to keep the rest of a file
    // therefore need it to be valid before the edit.
    auto document = eng::json::Parse(eng::test::ReadText(path)).value_or(Json::object());
    // The value is JSON text in its own right, which is why the rows write strings with their
    // quotes, as in R"("Nobody")", and numbers without; malformed text throws. Assigning through
    // the pointer adds a missing member, and "-" as the last step appends to an array, as
    // AttributeOfWakeUpPool does with randomList. An array index past the end pads the array with
    // nulls instead of failing, so the indices in the table have to fit the shipped files.
    document[Json::json_pointer(edit.pointer)] = Json::parse(edit.value);
    // The whole file is written again, so its layout changes along with the edited value. Saving
    // after each edit is what lets a row change one file several times: MonsterOfOnceEntry sets
    // monsterIds and then createType of the same record, and the second pass reads back what the
    // first one wrote.
    eng::test::WriteText(path, document.dump(2));
}

}  // namespace

// Each row gives a name, the edits to make and the report line they should cause, written as
// address, kind, record id and message. Many lines also rest on the shipped content.
// RepeatEntriesOfRange asks for 201-214 and expects 213-214 to be missing, so it holds only while
// entries 201 to 212 exist. WhiteLabelOnTheAmberStartButton expects 1.63:1, which is the contrast
// of white on #FFC04D: (1 + 0.05) / (0.595 + 0.05). Changing such content means changing the row
// too.
const std::vector<PlantedFault>& PlantedContentFaults() {
    // In the lines, {id} stands for the id of the record that the first edit points into, so the
    // edit of the reported record has to come first. Where the report names a different record,
    // the id is spelled out: BossPortraitWithoutItsState edits the clip
    // Anims/EnemyIcon/DeadwoodKing, which has no record, and its line says MonsterConfig 18.
    // OnceEntryDueWithItsPredecessor likewise edits two spawn entries, but the line names
    // LevelConfig 2. The table is built on the first call and lives until the program ends.
    static const std::vector<PlantedFault> faults{
        {"MonsterOfRepeatEntry",
         {{"config/MonsterRepeatSpawnConfig", "/records/2/monsterIds/0", R"("Nobody")"}},
         "config/MonsterRepeatSpawnConfig: MonsterRepeatSpawnConfig {id}: monsterIds 引用的 "
         "MonsterConfig 不存在 Nobody"},
        {"MonsterOfOnceEntry",
         {{"config/MonsterOnceSpawnConfig", "/records/0/monsterIds", R"(["Nobody"])"},
          {"config/MonsterOnceSpawnConfig", "/records/0/createType", "0"}},
         "config/MonsterOnceSpawnConfig: MonsterOnceSpawnConfig {id}: monsterIds 引用的 "
         "MonsterConfig 不存在 Nobody"},
        {"MonsterOfFormation",
         {{"config/MonsterOnceSpawnConfig", "/records/1/formationConfig", R"("Prefabs/Formation/Planted")"},
          {"config/MonsterOnceSpawnConfig", "/records/1/createType", "0"},
          {"config/MonsterOnceSpawnConfig", "/records/1/spawnType", "1"},
          {"config/MonsterOnceSpawnConfig", "/records/1/monsterIds", R"(["1"])"},
          {"Prefabs/Formation/Planted", "",
           R"({"name": "Planted", "components": [{"type": "MonsterFormation", "monsterIds": ["Nobody"],
               "posList": [{"x": 0, "y": 0, "z": 0}]}]})"}},
         "config/MonsterOnceSpawnConfig: MonsterOnceSpawnConfig {id}: Prefabs/Formation/Planted "
         "monsterIds 引用的 "
         "MonsterConfig 不存在 Nobody"},
        {"ItemOfDropList",
         {{"config/MonsterConfig", "/records/0/dropList/0/dropId", R"("Nothing")"}},
         "config/MonsterConfig: MonsterConfig {id}: dropList dropId 引用的 BattleItemConfig 不存在 "
         "Nothing"},
        {"ItemOfBattleSettings",
         {{"config/BattleConfig", "/records/0/dropBoxId", R"("Nothing")"}},
         "config/BattleConfig: BattleConfig -: dropBoxId 引用的 BattleItemConfig 不存在 Nothing"},
        {"ItemOfRandomDrop",
         {{"config/BattleItemConfig", "/records/0/extraDropRandom",
           R"({"randomItemElementList": [{"battleItemId": "Nothing", "weight": 1}]})"}},
         "config/BattleItemConfig: BattleItemConfig {id}: extraDropRandom battleItemId 引用的 "
         "BattleItemConfig 不存在 "
         "Nothing"},
        {"BossPortraitMissing",
         {{"config/MonsterConfig", "/records/7/enemyIconAnim", R"("Anims/EnemyIcon/Nobody")"}},
         "config/MonsterConfig: MonsterConfig 8: enemyIconAnim 的资源不存在 Anims/EnemyIcon/Nobody"},
        {"BossPortraitWithoutItsState",
         {{"Anims/EnemyIcon/DeadwoodKing", "/states/0/name", R"("Walk")"}},
         "config/MonsterConfig: MonsterConfig 18: enemyIconAnim Anims/EnemyIcon/DeadwoodKing 缺少状态 Idle"},
        {"MonsterTemplateMissing",
         {{"config/MonsterConfig", "/records/5/enemyPrefab", R"("Prefabs/Enemy/Nobody")"}},
         "config/MonsterConfig: MonsterConfig {id}: enemyPrefab 的资源不存在 Prefabs/Enemy/Nobody"},
        {"MonsterTemplateWithoutEnemy",
         {{"Prefabs/Enemy/Zombie", "/components/2/type", R"("Spin")"}},
         "config/MonsterConfig: MonsterConfig 1: enemyPrefab Prefabs/Enemy/Zombie 的根节点缺少 Enemy"},
        {"MonsterBoxOffTheEnemyLayer",
         {{"Prefabs/Enemy/Hyena", "/components/0/colliderLayerEnum", "1"}},
         "config/MonsterConfig: MonsterConfig 2: enemyPrefab Prefabs/Enemy/Hyena 的根节点缺少 Enemy 层 (3) "
         "的 QuadTreeColliderBox"},
        {"MonsterShadowPath",
         {{"Prefabs/Enemy/IronLizard", "/components/2/shadowGo", R"("Nowhere")"}},
         "config/MonsterConfig: MonsterConfig 3: enemyPrefab 的 Enemy.shadowGo 节点不存在 Nowhere"},
        {"MonsterWalkClipState",
         {{"Prefabs/Enemy/SandWormClips", "/states/1/name", R"("Walk")"}},
         "config/MonsterConfig: MonsterConfig 4: enemyPrefab 的动画 Prefabs/Enemy/SandWormClips 缺少状态 BackMove"},
        {"MonsterContactInterval",
         {{"config/MonsterConfig", "/records/0/damageInterval", "0"}},
         "config/MonsterConfig: MonsterConfig {id}: damageInterval 0 不是正数"},
        {"BuffEffectTemplate",
         {{"config/SkillConfig", "/records/2/buffList/0/buffPrefab", R"("Prefabs/Effect/Nothing")"}},
         "config/SkillConfig: SkillConfig {id}: buffList buffPrefab 的资源不存在 Prefabs/Effect/Nothing"},
        {"SkillOfUnknownType",
         {{"config/SkillConfig", "/records/0/skillType", "42"}},
         "config/SkillConfig: SkillConfig {id}: skillType 42 不是已知的技能类型, 只会按基础技能运行"},
        {"BulletWeaponTemplateWithoutBullet",
         {{"Prefabs/Skill/Nail", "/components/2/type", R"("FollowPlayer")"}},
         "config/SkillConfig: SkillConfig 2: effectPrefab Prefabs/Skill/Nail 的根节点缺少 Bullet, 射不出子弹"},
        {"WeaponLevelThatAddsNothing",
         {{"config/SkillConfig", "/records/1/additionCountList/1/lv", "2"}},
         "config/SkillConfig: SkillConfig {id}: additionCountList 没有第 3 级的加成, 升级后看不出变化"},
        {"ShieldTemplate",
         {{"config/SkillConfig", "/records/4/effectPrefab", R"("Prefabs/Skill/Nothing")"}},
         "config/SkillConfig: SkillConfig {id}: effectPrefab 的资源不存在 Prefabs/Skill/Nothing"},
        {"MonsterSkill",
         {{"config/MonsterConfig", "/records/4/skillIdList/0", R"("NoSkill")"}},
         "config/MonsterConfig: MonsterConfig {id}: skillIdList 引用的 SkillConfig 不存在 NoSkill"},
        {"HitSparkTemplate",
         {{"config/BattleConfig", "/records/0/enemyHitEffectPrefab", R"("Prefabs/Effect/Nothing")"}},
         "config/BattleConfig: BattleConfig -: enemyHitEffectPrefab 的资源不存在 Prefabs/Effect/Nothing"},
        {"HeroStartingSkill",
         {{"config/HeroConfig", "/records/0/skillIdList/0", R"("NoSkill")"}},
         "config/HeroConfig: HeroConfig {id}: skillIdList 引用的 SkillConfig 不存在 NoSkill"},
        {"SynthesisPartner",
         {{"config/SkillConfig", "/records/0/skillSynthesis",
           R"({"canSynthesis": true, "needSkillId": "NoSkill", "resultSkillId": "201"})"}},
         "config/SkillConfig: SkillConfig {id}: skillSynthesis needSkillId 引用的 SkillConfig "
         "不存在 NoSkill"},
        {"SkillOfUpgradeItem",
         {{"config/BattleItemConfig", "/records/10/skillId", R"("NoSkill")"},
          {"config/BattleItemConfig", "/records/10/type", "12"}},
         "config/BattleItemConfig: BattleItemConfig {id}: skillId 引用的 SkillConfig 不存在 "
         "NoSkill"},
        {"MapOfLevel",
         {{"config/LevelConfig", "/records/0/level", "99"}},
         "config/LevelConfig: LevelConfig {id}: level 99 没有地图配置 LevelMapConfig 99"},
        {"BossArenaOfDoor",
         {{"config/BattleItemConfig", "/records/8/bossMapId", R"("NoArena")"},
          {"config/BattleItemConfig", "/records/8/type", "14"}},
         "config/BattleItemConfig: BattleItemConfig {id}: bossMapId NoArena 不在 LevelMapConfig 1 "
         "的 bossMapList 中"},
        {"SpawnEntriesOfRange",
         {{"config/LevelConfig", "/records/0/onceSpawnConfig", R"("5000-5002")"}},
         "config/LevelConfig: LevelConfig {id}: onceSpawnConfig 范围内缺少 MonsterOnceSpawnConfig "
         "5000-5002"},
        {"HeroOfTask",
         {{"config/TaskConfig", "/records/0/rewardHeroId", R"("NoHero")"},
          {"config/TaskConfig", "/records/0/rewardType", "2"}},
         "config/TaskConfig: TaskConfig {id}: rewardHeroId 引用的 HeroConfig 不存在 NoHero"},
        {"HeroOfOffer",
         {{"config/RoomActConfig", "/records/0/heroFreeId", R"("NoHero")"}},
         "config/RoomActConfig: RoomActConfig -: heroFreeId 引用的 HeroConfig 不存在 NoHero"},
        {"HeroOfExchangeCode",
         {{"config/RoomActConfig", "/records/0/hideHeroId", R"("NoHero")"}},
         "config/RoomActConfig: RoomActConfig -: hideHeroId 引用的 HeroConfig 不存在 NoHero"},
        {"PropOfOffer",
         {{"config/RoomActConfig", "/records/0/ringId", R"("NoProp")"}},
         "config/RoomActConfig: RoomActConfig -: ringId 引用的 PropConfig 不存在 NoProp"},
        {"CurrencyOfStartingBalance",
         {{"config/CurrencyConfig", "/records/0/initCurrency/0/type", "7"}},
         "config/CurrencyConfig: CurrencyConfig -: initCurrency 的货币类型 7 不存在"},
        {"MalformedRange",
         {{"config/LevelConfig", "/records/1/repeatSpawnConfig", R"("1~3")"}},
         "config/LevelConfig: LevelConfig {id}: 刷怪范围格式错误 {id}: \"1~3\""},
        {"FirstRepeatEntryStartsLate",
         {{"config/LevelConfig", "/records/0/repeatSpawnConfig", R"("1-1")"},
          {"config/MonsterRepeatSpawnConfig", "/records/0/spawnTime", "5"}},
         "config/LevelConfig: LevelConfig {id}: 第一个刷怪配置 1 的 spawnTime 5 晚于 0"},
        {"OnceEntryDueWithItsPredecessor",
         {{"config/MonsterOnceSpawnConfig", "/records/0/spawnTime", "50"},
          {"config/MonsterOnceSpawnConfig", "/records/1/spawnTime", "50"}},
         "config/LevelConfig: LevelConfig 2: 一次性刷怪配置 2 的 spawnTime 50 不晚于前一个 1 的 "
         "50, 永远不会生成"},
        {"WakeUpPoolNoLargerThanTheSlots",
         {{"config/HeroRandomWakeUpAttributeCommonConfig", "/records/0/randomAdditionCountConfig/randomList",
           R"([{"attributeAdditionId": "1", "weight": 1}])"}},
         "config/HeroRandomWakeUpAttributeCommonConfig: HeroRandomWakeUpAttributeCommonConfig -: "
         "可抽取的觉醒属性只有 1 "
         "个, 应多于属性栏数 6"},
        {"EmptyMonsterIds",
         {{"config/MonsterRepeatSpawnConfig", "/records/1/monsterIds", "[]"}},
         "config/MonsterRepeatSpawnConfig: MonsterRepeatSpawnConfig {id}: monsterIds 为空"},
        {"PerSpawnRangeOfOneNumber",
         {{"config/MonsterRepeatSpawnConfig", "/records/2/perSpawnRange", "[3]"}},
         "config/MonsterRepeatSpawnConfig: MonsterRepeatSpawnConfig {id}: perSpawnRange 应为 "
         "[最小, 最大] 两个数, "
         "实为 1 个"},
        {"DamageRangeOfThreeNumbers",
         {{"config/SkillConfig", "/records/1/damageRange", "[1, 2, 3]"}},
         "config/SkillConfig: SkillConfig {id}: damageRange 应为 [最小, 最大] 两个数, 实为 3 个"},
        {"MapCellSmallerThanTheView",
         {{"config/LevelMapConfig", "/records/0/cellSize", R"({"x": 10, "y": 10})"}},
         "config/LevelMapConfig: LevelMapConfig {id}: 地图格子小于镜头范围加一格 {id}"},
        {"SkillAdditionsUnsorted",
         {{"config/SkillConfig", "/records/2/additionCountList",
           R"([{"lv": 3, "type": 1, "count": 5}, {"lv": 2, "type": 1, "count": 5}])"}},
         "config/SkillConfig: SkillConfig {id}: additionCountList 未按 lv 升序排列: 第 1 项"},
        {"WeaponLevelWithoutChange",
         {{"config/SkillConfig", "/records/17/additionCountList/3/lv", "4"}},
         "config/SkillConfig: SkillConfig {id}: additionCountList 没有第 5 级的加成, 升级后看不出变化"},
        {"WeaponLevelAboveTop",
         {{"config/SkillConfig", "/records/18/additionCountList/6/lv", "9"}},
         "config/SkillConfig: SkillConfig {id}: additionCountList 的 lv 9 不在 1 到 maxLv 8 之间"},
        {"WeaponTemplateWithoutEffect",
         {{"Prefabs/Skill/BloodWhip", "/components/3/type", R"("Spin")"}},
         "config/SkillConfig: SkillConfig 201: effectPrefab Prefabs/Skill/BloodWhip 的根节点缺少 SkillEffect_Whip"},
        {"WeaponBlastStateMissing",
         {{"Prefabs/Skill/MeteoriteClips", "/states/1/name", R"("Boom")"}},
         "config/SkillConfig: SkillConfig 21: effectPrefab 的动画 Prefabs/Skill/MeteoriteClips 缺少状态 "
         "FX_MeteoriteSmallBoom (FXBoomAnim)"},
        {"SkeletonWithoutBlastBox",
         {{"Prefabs/Skill/SkeletonBomb", "/children/1/components/0/type", R"("Spin")"}},
         "config/SkillConfig: SkillConfig 23: effectPrefab Prefabs/Skill/SkeletonBomb 的 fxBombTransform 节点 Bomb "
         "缺少 QuadTreeColliderBox"},
        {"MeteoriteThatNeverFalls",
         {{"config/SkillConfig", "/records/16/bulletMoveSpeed", "0"}},
         "config/SkillConfig: SkillConfig {id}: bulletMoveSpeed 0 不是正数, 特效不会移动"},
        {"CirclePulsingEveryFrame",
         {{"config/SkillConfig", "/records/17/damageInterval", "0"}},
         "config/SkillConfig: SkillConfig {id}: damageInterval 0 不是正数, 法阵每帧都会伤害"},
        {"BirdThatNeverBlows",
         {{"config/SkillConfig", "/records/11/birdBoomRange", "0"}},
         "config/SkillConfig: SkillConfig {id}: birdBoomRange 0 不是正数, 永远不会爆炸"},
        {"CoinValueStepsUnsorted",
         {{"config/BattleItemConfig", "/records/3/timeAddValue",
           R"([{"time": 300, "addValue": 2}, {"time": 0, "addValue": 1}])"}},
         "config/BattleItemConfig: BattleItemConfig {id}: timeAddValue 未按 time 升序排列: 第 1 "
         "项"},
        {"MissingSingleRecord",
         {{"config/HeroExpConfig", "", nullptr}},
         "config/HeroExpConfig: HeroExpConfig -: 缺少配置 HeroExpConfig"},
        {"FileThatIsNotJson",
         {{"config/HeroAttributeConfig", "", "{\"kind\": "}},
         "config/HeroAttributeConfig: - -: 配置文件不是有效的 JSON config/HeroAttributeConfig"},
        {"FieldOfWrongType",
         {{"config/MonsterConfig", "/records/1/hp", R"("many")"}},
         "config/MonsterConfig: MonsterConfig {id}: 数据类型错误 config/MonsterConfig records[1] "
         "hp: 应为 integer，"
         "保留默认值"},
        {"EmptyId",
         {{"config/PropConfig", "/records/0/id", R"("")"}},
         "config/PropConfig: PropConfig -: PropConfig 存在 id 为空"},
        {"IdAuthoredTwice",
         {{"config/AttributeAdditionCountConfig", "/records/1/id", R"("1")"}},
         "config/AttributeAdditionCountConfig: AttributeAdditionCountConfig 1: id 重复, 覆盖了 "
         "config/AttributeAdditionCountConfig 中的同一 id"},
        {"SoundThatIsNoAsset",
         {{"config/LobbyAudioConfig", "/records/0/btnClick/audioPath", R"("Audio/Effect/Nothing")"}},
         "config/LobbyAudioConfig: LobbyAudioConfig -: btnClick audioPath 的资源不存在 "
         "Audio/Effect/Nothing"},
        {"CellTemplateThatIsNoAsset",
         {{"config/LevelMapConfig", "/records/1/randomMapList/0/mapPrefab", R"("Prefabs/Map/Nothing")"}},
         "config/LevelMapConfig: LevelMapConfig {id}: randomMapList[0] mapPrefab 的资源不存在 "
         "Prefabs/Map/Nothing"},
        {"ExchangeCodeThatCannotBeTyped",
         {{"config/ExchangeCodeConfig", "/records/0/codeList/0/code", R"("abc")"}},
         "config/ExchangeCodeConfig: ExchangeCodeConfig abc: 兑换码无法输入: "
         "应为不带空白的大写文字"},
        {"SkillOfBattleSettings",
         {{"config/BattleConfig", "/records/0/loopAdSkillId", R"("NoSkill")"}},
         "config/BattleConfig: BattleConfig -: loopAdSkillId 引用的 SkillConfig 不存在 NoSkill"},
        {"FragmentOfBattleSettings",
         {{"config/BattleConfig", "/records/0/dropFragmentId", R"("Nothing")"}},
         "config/BattleConfig: BattleConfig -: dropFragmentId 引用的 BattleItemConfig 不存在 "
         "Nothing"},
        {"FinalBossOfLevel",
         {{"config/LevelConfig", "/records/0/finalBossId", R"("Nobody")"}},
         "config/LevelConfig: LevelConfig {id}: finalBossId 引用的 MonsterConfig 不存在 Nobody"},
        {"RepeatEntriesOfRange",
         {{"config/LevelConfig", "/records/2/repeatSpawnConfig", R"("201-214")"}},
         "config/LevelConfig: LevelConfig {id}: repeatSpawnConfig 范围内缺少 "
         "MonsterRepeatSpawnConfig 213-214"},
        {"PerSpawnRangeReversed",
         {{"config/MonsterRepeatSpawnConfig", "/records/3/perSpawnRange", "[6, 4]"}},
         "config/MonsterRepeatSpawnConfig: MonsterRepeatSpawnConfig {id}: perSpawnRange "
         "的最小值大于最大值"},
        {"RepeatIntervalNotPositive",
         {{"config/MonsterRepeatSpawnConfig", "/records/2/interval", "0"}},
         "config/MonsterRepeatSpawnConfig: MonsterRepeatSpawnConfig {id}: interval 0 不是正数"},
        {"ItemOfOnceEntry",
         {{"config/MonsterOnceSpawnConfig", "/records/6/itemIds", R"(["Nothing"])"}},
         "config/MonsterOnceSpawnConfig: MonsterOnceSpawnConfig {id}: itemIds 引用的 "
         "BattleItemConfig 不存在 Nothing"},
        {"EmptyItemIds",
         {{"config/MonsterOnceSpawnConfig", "/records/15/itemIds", "[]"}},
         "config/MonsterOnceSpawnConfig: MonsterOnceSpawnConfig {id}: itemIds 为空"},
        {"FormationNotNamed",
         {{"config/MonsterOnceSpawnConfig", "/records/0/formationConfig", R"("")"}},
         "config/MonsterOnceSpawnConfig: MonsterOnceSpawnConfig {id}: formationConfig 为空, "
         "应为资源地址"},
        {"FormationTemplateWithoutFormation",
         {{"config/MonsterOnceSpawnConfig", "/records/4/formationConfig", R"("Prefabs/Formation/Bare")"},
          {"Prefabs/Formation/Bare", "", R"({"name": "Bare"})"}},
         "config/MonsterOnceSpawnConfig: MonsterOnceSpawnConfig {id}: 阵型模板缺少 "
         "MonsterFormation Prefabs/Formation/Bare"},
        {"FormationWithoutMembers",
         {{"config/MonsterOnceSpawnConfig", "/records/7/formationConfig", R"("Prefabs/Formation/Nobody")"},
          {"Prefabs/Formation/Nobody", "",
           R"({"name": "Nobody", "components": [{"type": "MonsterFormation", "posList": []}]})"}},
         "config/MonsterOnceSpawnConfig: MonsterOnceSpawnConfig {id}: 阵型模板没有成员位置 "
         "Prefabs/Formation/Nobody"},
        {"SkillOfMonster",
         {{"config/MonsterConfig", "/records/4/skillIdList/0", R"("NoSkill")"}},
         "config/MonsterConfig: MonsterConfig {id}: skillIdList 引用的 SkillConfig 不存在 NoSkill"},
        {"OnceEntryOfBossDoor",
         {{"config/BattleItemConfig", "/records/8/bossOnceCreateConfigId", R"("99999")"}},
         "config/BattleItemConfig: BattleItemConfig {id}: bossOnceCreateConfigId 引用的 "
         "MonsterOnceSpawnConfig 不存在 99999"},
        {"SynthesisResult",
         {{"config/SkillConfig", "/records/1/skillSynthesis/resultSkillId", R"("NoSkill")"}},
         "config/SkillConfig: SkillConfig {id}: skillSynthesis resultSkillId 引用的 SkillConfig "
         "不存在 NoSkill"},
        {"SynthesisResultNotSuper",
         {{"config/SkillConfig", "/records/3/skillSynthesis",
           R"({"canSynthesis": true, "needSkillId": "101", "resultSkillId": "3"})"}},
         "config/SkillConfig: SkillConfig {id}: skillSynthesis resultSkillId 引用的技能不是超级武器 "
         "3"},
        {"HeroWithoutSkill",
         {{"config/HeroConfig", "/records/1/skillIdList", "[]"}},
         "config/HeroConfig: HeroConfig {id}: skillIdList 为空, 英雄没有初始技能"},
        {"SkillOfTaskReward",
         {{"config/TaskConfig", "/records/2/rewardSkillId", R"("NoSkill")"},
          {"config/TaskConfig", "/records/2/rewardType", "1"}},
         "config/TaskConfig: TaskConfig {id}: rewardSkillId 引用的 SkillConfig 不存在 NoSkill"},
        {"HeroOfTaskFirstReward",
         {{"config/TaskConfig", "/records/4/specialRewardHeroId", R"("NoHero")"},
          {"config/TaskConfig", "/records/4/hasFirstSpecialReward", "true"},
          {"config/TaskConfig", "/records/4/firstSpecialRewardType", "2"}},
         "config/TaskConfig: TaskConfig {id}: specialRewardHeroId 引用的 HeroConfig 不存在 NoHero"},
        {"HeroOfTaskCondition",
         {{"config/TaskConfig", "/records/3/heroId", R"("NoHero")"}},
         "config/TaskConfig: TaskConfig {id}: heroId 引用的 HeroConfig 不存在 NoHero"},
        {"SkillOfTaskCondition",
         {{"config/TaskConfig", "/records/5/skillId", R"("NoSkill")"}},
         "config/TaskConfig: TaskConfig {id}: skillId 引用的 SkillConfig 不存在 NoSkill"},
        {"BossOfTaskCondition",
         {{"config/TaskConfig", "/records/9/bossId", R"("Nobody")"}},
         "config/TaskConfig: TaskConfig {id}: bossId 引用的 MonsterConfig 不存在 Nobody"},
        {"HeroOfAdOffer",
         {{"config/RoomActConfig", "/records/0/adHeroId", R"("NoHero")"}},
         "config/RoomActConfig: RoomActConfig -: adHeroId 引用的 HeroConfig 不存在 NoHero"},
        {"SkillOfSuperWeaponTrial",
         {{"config/SuperWeaponTestConfig", "/records/0/itemConfigList/0/skillId", R"("NoSkill")"}},
         "config/SuperWeaponTestConfig: SuperWeaponTestConfig NoSkill: itemConfigList skillId "
         "引用的 SkillConfig 不存在 NoSkill"},
        {"SuperWeaponTrialOfOrdinarySkill",
         {{"config/SuperWeaponTestConfig", "/records/0/itemConfigList/1/skillId", R"("3")"}},
         "config/SuperWeaponTestConfig: SuperWeaponTestConfig 3: itemConfigList skillId "
         "引用的技能不是超级武器 3"},
        {"AttributeOfWakeUpPool",
         {{"config/HeroRandomWakeUpAttributeCommonConfig", "/records/0/randomAdditionCountConfig/randomList/-",
           R"({"attributeAdditionId": "999", "weight": 1})"}},
         "config/HeroRandomWakeUpAttributeCommonConfig: HeroRandomWakeUpAttributeCommonConfig -: "
         "randomAdditionCountConfig attributeAdditionId 引用的 AttributeAdditionCountConfig 不存在 "
         "999"},
        {"WakeUpPoolWithoutLegendary",
         {{"config/AttributeAdditionCountConfig", "/records/12/isSuper", "false"},
          {"config/AttributeAdditionCountConfig", "/records/13/isSuper", "false"},
          {"config/AttributeAdditionCountConfig", "/records/14/isSuper", "false"},
          {"config/AttributeAdditionCountConfig", "/records/15/isSuper", "false"}},
         "config/HeroRandomWakeUpAttributeCommonConfig: HeroRandomWakeUpAttributeCommonConfig -: "
         "觉醒属性池没有传说属性"},
        {"MapWithoutCells",
         {{"config/LevelMapConfig", "/records/2/randomMapList", "[]"}},
         "config/LevelMapConfig: LevelMapConfig {id}: 地图格子模板列表为空 {id}"},
        {"LockedHeroWithoutUnlockWay",
         {{"config/HeroConfig", "/records/2/unlockType", "0"}},
         "config/HeroConfig: HeroConfig {id}: 未解锁的英雄没有解锁方式 unlockType"},
        {"LockedHeroForFree",
         {{"config/HeroConfig", "/records/4/currencyCount/count", "0"}},
         "config/HeroConfig: HeroConfig {id}: currencyCount 不是有效的解锁价格"},
        {"LockedHeroWithoutShareWait",
         {{"config/HeroConfig", "/records/3/shareNeedTime", "0"}},
         "config/HeroConfig: HeroConfig {id}: shareNeedTime 0 不是正数"},
        {"ShareCountNotPositive",
         {{"config/CurrencyConfig", "/records/0/shareMaxCount", "0"}},
         "config/CurrencyConfig: CurrencyConfig -: shareMaxCount 0 不是正数"},
        {"StartingBalanceOfNothing",
         {{"config/CurrencyConfig", "/records/0/initCurrency/1/count", "0"}},
         "config/CurrencyConfig: CurrencyConfig -: initCurrency 的数量 0 不是正数"},
        {"CurrencyWithoutName",
         {{"config/CurrencyConfig", "/records/0/coinName", R"("")"}},
         "config/CurrencyConfig: CurrencyConfig -: 货币 1 缺少名称或描述"},
        {"PropWithoutLevels",
         {{"config/PropConfig", "/records/1/costList", "[]"}},
         "config/PropConfig: PropConfig {id}: costList 为空, 道具没有等级"},
        {"PropPriceNotPositive",
         {{"config/PropConfig", "/records/3/costList/1", "0"}},
         "config/PropConfig: PropConfig {id}: costList 的价格 0 不是正数"},
        {"PropIconWithoutArt",
         {{"config/PropConfig", "/records/4/icon", R"("Sprites/Prop/Nowhere")"}},
         "config/PropConfig: PropConfig {id}: icon Sprites/Prop/Nowhere 没有对应的图"},
        {"WeaponWithoutItsSound",
         {{"config/SkillConfig", "/records/1/fireAudioConfig", "{}"}},
         "config/SkillConfig: SkillConfig {id}: fireAudioConfig 没有声音, 武器开火无声"},
        {"SkillIconWithoutArt",
         {{"config/SkillConfig", "/records/0/icon", R"("Sprites/SkillIcon/Nowhere")"}},
         "config/SkillConfig: SkillConfig {id}: icon Sprites/SkillIcon/Nowhere 没有对应的图"},
        {"PictureOfASingleRecordWithoutArt",
         {{"config/CurrencyConfig", "/records/0/coinIcon", R"("Sprites/Nowhere")"}},
         "config/CurrencyConfig: CurrencyConfig -: coinIcon Sprites/Nowhere 没有对应的图"},
        {"PropModifierBeyondItsLevels",
         {{"config/PropConfig", "/records/2/additionCountList/0/lv", "4"}},
         "config/PropConfig: PropConfig {id}: additionCountList 的 lv 4 不在 1-3 之间"},
        {"ExchangeCodeAuthoredTwice",
         {{"config/ExchangeCodeConfig", "/records/0/codeList/2/code", R"("SHOUWEI")"}},
         "config/ExchangeCodeConfig: ExchangeCodeConfig SHOUWEI: 兑换码重复"},
        {"ExchangeCodePayingNothing",
         {{"config/ExchangeCodeConfig", "/records/0/codeList/3/rewardCurrencyCount/count", "0"}},
         "config/ExchangeCodeConfig: ExchangeCodeConfig XINSHOU2024: rewardCurrencyCount 的数量 0 "
         "不是正数"},
        {"ExchangeCodeOfUnknownReward",
         {{"config/ExchangeCodeConfig", "/records/0/codeList/4/rewardType", "9"}},
         "config/ExchangeCodeConfig: ExchangeCodeConfig BAIGE: rewardType 9 不是有效的奖励类型"},
        {"ShareTemplateIdInUppercase",
         {{"deployment", "/share/templateIds/shareHero", R"("H7D2R8T4W1Y6P3S9A5")"}},
         "deployment: ShareDeployment -: 分享模板 id 应为 18 位小写字母或数字，已忽略 "
         "shareHero=H7D2R8T4W1Y6P3S9A5"},
        {"ShareLandingPageOverPlainHttp",
         {{"deployment", "/share/landingPageUrl", R"("http://www.wastelandguard.cn/play")"}},
         "deployment: ShareDeployment -: 分享落地页应为 https 地址，已忽略 "
         "landingPageUrl=http://www.wastelandguard.cn/play"},
        {"SpriteOfAScreenImage",
         {{"UI/Planted_Panel", "", R"({"name": "Planted", "components": [{"type": "Image", "sprite": "Nobody"}]})"}},
         "UI/Planted_Panel: Template Planted: sprite 引用的美术资源不存在 Nobody"},
        {"TextBelowTheSmallestReadableSize",
         {{"UI/PlantedText_Panel", "",
           R"({"name": "Planted", "children": [{"name": "Label", "components": [{"type": "Text", "fontSize": 14}]}]})"}},
         "UI/PlantedText_Panel: Template Label: 文字小于 20 像素，难以阅读 14"},
        {"CloseButtonWithoutItsInputArea",
         {{"UI/LoopAD_Panel", "/children/0/children/5/children/0/components/1/raycastTarget", "false"}},
         "UI/LoopAD_Panel: Template CloseBtn: 按钮触控区域过小 Window/CloseBtn 72x72（至少 88x88）"},
        {"WhiteLabelOnTheAmberStartButton",
         {{"Scenes/LaunchScene", "/children/2/children/0/components/1/color", R"({"r": 1, "g": 1, "b": 1, "a": 1})"}},
         "Scenes/LaunchScene: Template StartBtn: 按钮文字对比度不足 StartBtn/Label 1.63:1（至少 4.5:1）文字 #FFFFFF "
         "底色 #FFC04D"},
        {"HeroWalkPictureOfATemplate",
         {{"Prefabs/Battle/PlantedHero", "",
           R"({"name": "Hero", "components": [{"type": "Player", "heroLooks": [{"heroId": "1", "walkSprite": "Nobody"}]}]})"}},
         "Prefabs/Battle/PlantedHero: Template Hero: walkSprite 引用的美术资源不存在 Nobody"},
        {"SpriteOfAClipFrame",
         {{"Prefabs/UI/PlantedClip", "",
           R"({"states": [{"name": "Show", "frames": [{"sprite": "Nobody", "duration": 1}]}]})"}},
         "Prefabs/UI/PlantedClip: Template Show: sprite 引用的美术资源不存在 Nobody"},
        {"ConfigFileOfUnknownKind",
         {{"config/Planted", "", R"({"kind": "MonstreConfig", "records": [{"id": "1"}]})"}},
         "config/Planted: - -: 配置文件的 kind 未知 MonstreConfig: config/Planted"},
        {"SoundThatIsJunk",
         {{"Audio/Effect/Explode", "", "\x01\x02 junk"}},
         "Audio/Effect/Explode: AudioClip -: 声音资源格式错误 Audio/Effect/Explode"},
        {"SoundThatIsEmpty",
         {{"Audio/Effect/PickCoin", "", ""}},
         "Audio/Effect/PickCoin: AudioClip -: 声音资源格式错误 Audio/Effect/PickCoin"},
        {"SoundOfABillionSeconds",
         {{"Audio/Music/LobbyLoop", "/tones/0/duration", "1e9"}},
         "Audio/Music/LobbyLoop: AudioClip -: 声音资源无效 Audio/Music/LobbyLoop: 第 0 个音的时长超过上限 120 秒"},
        {"WaveOfNegativeSize",
         {{"config/MonsterRepeatSpawnConfig", "/records/4/perSpawnRange", "[-5, 3]"}},
         "config/MonsterRepeatSpawnConfig: MonsterRepeatSpawnConfig {id}: perSpawnRange 的最小值 -5 为负"},
        {"WaveOfABillionMonsters",
         {{"config/MonsterRepeatSpawnConfig", "/records/5/perSpawnRange", "[1, 1000000000]"}},
         "config/MonsterRepeatSpawnConfig: MonsterRepeatSpawnConfig {id}: perSpawnRange 的最大值 1000000000 "
         "超过上限 2000"},
        {"MonsterOfNegativeHp",
         {{"config/MonsterConfig", "/records/2/hp", "-100"}},
         "config/MonsterConfig: MonsterConfig {id}: hp -100 为负"},
        {"TemplateThatIsNotJson",
         {{"Scenes/Planted", "", "{ not json"}},
         "Scenes/Planted: Template -: 模板文件无法读取或不是 JSON"},
    };
    // Callers share this one table by reference and may keep references to its rows, since it is
    // const and never rebuilt. Anything that has to vary with the root, such as the record id, is
    // worked out in Plant on a copy of the line.
    return faults;
}

// Gives the faults a private tree to damage, so the shipped files stay as they are. Calling it
// again on the same root brings back files that a fault changed or deleted, but files that a fault
// added, such as Prefabs/Formation/Planted, remain, because copying removes nothing. A fresh root
// is the way to start without traces of earlier faults.
void CopyShippedAssets(const std::string& root) {
    // Without recursive only the top level would be copied, and without overwrite_existing a file
    // already present under root would be an error. This overload takes no error code, so a failed
    // copy throws filesystem_error and does not leave the caller to go on with half a tree
    // unnoticed. The directory root is created if needed, but its parent has to exist.
    fs::copy(WG_ASSETS_DIR, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Carries out a row against the copy under root and returns the line to look for. The order inside
// matters: the id is read first, then the files change, then the line is filled in. The row must
// have at least one edit, since the first one decides the id.
std::string Plant(const std::string& root, const PlantedFault& fault) {
    // Read before any edit is made, because the edit may change the id itself. IdAuthoredTwice
    // overwrites the id of record 1 with "1", and a lookup after that would return the new id
    // instead of the one the record was shipped with. Only the first edit is consulted, so later
    // edits are free to touch other records or files.
    const std::string id = RecordIdAt(root, fault.edits.front());
    // The edits run in the order of the row, and each one reads the file afresh.
    // MonsterOfFormation first changes four fields of one spawn entry and then writes the
    // formation template that the entry now names; putting the template first would turn {id} into
    // "-".
    for (const auto& edit : fault.edits) Apply(root, edit);
    // A copy, because the row belongs to the shared table and its placeholder has to survive for
    // the next root, where the id may differ.
    std::string line = fault.expectedLine;
    // Replaces every placeholder, since some lines hold two; MalformedRange repeats the id in its
    // message. The search resumes behind the inserted id, so text that came from the id is never
    // scanned again. With id "12", "A {id}: B {id}" has its first match at 2 and becomes "A 12: B
    // {id}"; the search goes on from 4, finds the second at 8 and ends with "A 12: B 12".
    for (auto at = line.find("{id}"); at != std::string::npos; at = line.find("{id}", at + id.size()))
        line.replace(at, 4, id);
    // A line without a placeholder comes back as the table has it. By now the edits are on disk,
    // so content has to be loaded from root after this call, not before, for the fault to show.
    return line;
}

}  // namespace wg::test
