#pragma once
// Every config record of the game, sorted by kind into a single-record slot or an
// id-keyed table, and the queue of set-ups waiting for all records to be there.
// Records arrive as JSON through Dispatch / DispatchDocument; afterwards they are
// read-only. Content documents look like
//   {"kind": "MonsterConfig", "records": [ {...}, ... ]}
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "audio/LobbyAudioConfig.h"
#include "battle/BattleConfig.h"
#include "battle/LevelConfig.h"
#include "battle/LevelMapConfig.h"
#include "battle/MonsterConfig.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "battle/MonsterRepeatSpawnConfig.h"
#include "config/ConfigData.h"
#include "engine/json/Json.h"
#include "entity/BattleItemConfig.h"
#include "meta/CurrencyConfig.h"
#include "meta/ExchangeCodeConfig.h"
#include "meta/HeroAttributeConfig.h"
#include "meta/HeroConfig.h"
#include "meta/HeroExpConfig.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"
#include "meta/PropConfig.h"
#include "meta/RoomActConfig.h"
#include "meta/TaskConfig.h"
#include "skill/AdditionDescConfig.h"
#include "skill/AttributeAdditionCountConfig.h"
#include "skill/SkillConfig.h"
#include "skill/SuperWeaponTestConfig.h"

namespace wg {

class ConfigRegistry {
public:
    using Callback = std::function<void()>;
    // Told of each record of a document just before it is stored, so a caller can
    // tell which file a record (and any error logged while storing it) came from.
    using RecordObserver = std::function<void(std::string_view kindName, const eng::json::Json& record)>;

    // Single-record kinds: null until their record has arrived.
    const wg::BattleConfig* BattleConfig() const { return battleConfig_.get(); }
    const wg::HeroExpConfig* HeroExpConfig() const { return heroExpConfig_.get(); }
    const wg::AdditionDescConfig* AdditionDescConfig() const { return additionDescConfig_.get(); }
    const wg::HeroRandomWakeUpAttributeCommonConfig* HeroRandomWakeUpAttributeCommonConfig() const {
        return heroRandomWakeUpAttributeCommonConfig_.get();
    }
    const wg::LobbyAudioConfig* LobbyAudioConfig() const { return lobbyAudioConfig_.get(); }
    const wg::CurrencyConfig* CurrencyConfig() const { return currencyConfig_.get(); }
    const wg::ExchangeCodeConfig* ExchangeCodeConfig() const { return exchangeCodeConfig_.get(); }
    const wg::RoomActConfig* RoomActConfig() const { return roomActConfig_.get(); }
    const wg::SuperWeaponTestConfig* SuperWeaponTestConfig() const {
        return superWeaponTestConfig_.get();
    }

    // Table kinds, keyed by the records' id.
    const ConfigData<TaskConfig>& TaskConfigData() const { return taskConfigData_; }
    const ConfigData<PropConfig>& PropConfigData() const { return propConfigData_; }
    const ConfigData<MonsterConfig>& MonsterConfigData() const { return monsterConfigData_; }
    const ConfigData<BattleItemConfig>& BattleItemConfigData() const {
        return battleItemConfigData_;
    }
    const ConfigData<SkillConfig>& SkillConfigData() const { return skillConfigData_; }
    const ConfigData<HeroConfig>& HeroConfigData() const { return heroConfigData_; }
    const ConfigData<HeroAttributeConfig>& HeroAttributeConfigData() const {
        return heroAttributeConfigData_;
    }
    const ConfigData<LevelConfig>& LevelConfigData() const { return levelConfigData_; }
    const ConfigData<LevelMapConfig>& LevelMapConfigData() const { return levelMapConfigData_; }
    const ConfigData<AttributeAdditionCountConfig>& AttributeAdditionCountConfigData() const {
        return attributeAdditionCountConfigData_;
    }
    const ConfigData<MonsterRepeatSpawnConfig>& MonsterRepeatSpawnConfigData() const {
        return monsterRepeatSpawnConfigData_;
    }
    const ConfigData<MonsterOnceSpawnConfig>& MonsterOnceSpawnConfigData() const {
        return monsterOnceSpawnConfigData_;
    }

    bool AllConfigLoaded() const { return allConfigLoaded_; }

    // Runs `cb` inside this call once loading has finished; until then queues it.
    void AddAllConfigLoadedCb(Callback cb);
    // Called by the loader after the last record: reports missing single kinds,
    // then runs the queued callbacks in order, each once.
    void OnAllConfigLoaded();

    // Stores one record of `kindName`: a single kind replaces its slot, a table
    // kind is added by id. Empty records and unknown kinds are skipped silently;
    // field errors are logged with `sourceName`.
    void Dispatch(std::string_view kindName, const eng::json::Json& record,
                  std::string_view sourceName);
    // Dispatches every record of one content document, in order.
    void DispatchDocument(const eng::json::Json& document, std::string_view sourceName,
                          const RecordObserver& beforeEach = {});
    // The same for the text of a content file; text that is not JSON is reported.
    void DispatchDocumentText(std::string_view text, std::string_view sourceName,
                              const RecordObserver& beforeEach = {});

    // Records stored so far: filled single slots plus every table's records.
    std::size_t RecordCount() const;

    // Names of the single-record kinds whose slot is still empty, in kind order.
    std::vector<std::string_view> MissingSingleKinds() const;

private:
    struct Kind;
    static const std::vector<Kind>& Kinds();

    std::unique_ptr<const wg::BattleConfig> battleConfig_;
    std::unique_ptr<const wg::HeroExpConfig> heroExpConfig_;
    std::unique_ptr<const wg::AdditionDescConfig> additionDescConfig_;
    std::unique_ptr<const wg::HeroRandomWakeUpAttributeCommonConfig>
        heroRandomWakeUpAttributeCommonConfig_;
    std::unique_ptr<const wg::LobbyAudioConfig> lobbyAudioConfig_;
    std::unique_ptr<const wg::CurrencyConfig> currencyConfig_;
    std::unique_ptr<const wg::ExchangeCodeConfig> exchangeCodeConfig_;
    std::unique_ptr<const wg::RoomActConfig> roomActConfig_;
    std::unique_ptr<const wg::SuperWeaponTestConfig> superWeaponTestConfig_;

    ConfigData<TaskConfig> taskConfigData_;
    ConfigData<PropConfig> propConfigData_;
    ConfigData<MonsterConfig> monsterConfigData_;
    ConfigData<BattleItemConfig> battleItemConfigData_;
    ConfigData<SkillConfig> skillConfigData_;
    ConfigData<HeroConfig> heroConfigData_;
    ConfigData<HeroAttributeConfig> heroAttributeConfigData_;
    ConfigData<LevelConfig> levelConfigData_;
    ConfigData<LevelMapConfig> levelMapConfigData_;
    ConfigData<AttributeAdditionCountConfig> attributeAdditionCountConfigData_;
    ConfigData<MonsterRepeatSpawnConfig> monsterRepeatSpawnConfigData_;
    ConfigData<MonsterOnceSpawnConfig> monsterOnceSpawnConfigData_;

    bool allConfigLoaded_ = false;
    std::vector<Callback> allConfigCb_;  // FIFO
};

}  // namespace wg
