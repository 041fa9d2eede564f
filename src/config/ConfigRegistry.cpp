#include "config/ConfigRegistry.h"

#include <fmt/format.h>
#include <algorithm>
#include <cassert>
#include <string>
#include <type_traits>

namespace wg {

using eng::json::Json;
using eng::json::ReadContext;

struct ConfigRegistry::Kind {
    std::string_view name;
    void (*store)(ConfigRegistry&, const Json&, ReadContext&);
    // Single kinds only: whether the slot holds a record.
    bool (*present)(const ConfigRegistry&);
    std::size_t (*count)(const ConfigRegistry&);
};

namespace {

template <class T>
T ReadRecord(const Json& json, ReadContext& ctx) {
    T record;
    eng::json::FromJson(json, record, ctx);
    if constexpr (std::is_same_v<T, AdditionDescConfig>)
        record.InitDescMap();
    return record;
}

}  // namespace

const std::vector<ConfigRegistry::Kind>& ConfigRegistry::Kinds() {
    using Registry = ConfigRegistry;
    const auto single = []<class T, std::unique_ptr<const T> Registry::*Slot>() {
        return Kind{T::ReflectName(),
                    [](Registry& r, const Json& j, ReadContext& ctx) {
                        r.*Slot = std::make_unique<const T>(ReadRecord<T>(j, ctx));
                    },
                    [](const Registry& r) { return r.*Slot != nullptr; },
                    [](const Registry& r) -> std::size_t { return r.*Slot != nullptr ? 1 : 0; }};
    };
    const auto table = []<class T, ConfigData<T> Registry::*Table>() {
        return Kind{T::ReflectName(),
                    [](Registry& r, const Json& j, ReadContext& ctx) {
                        T record = ReadRecord<T>(j, ctx);
                        const std::string id = record.id;
                        (r.*Table).Add(id, std::move(record));
                    },
                    nullptr,
                    [](const Registry& r) { return (r.*Table).GetAll().size(); }};
    };
    // The order in which a record's kind is tested.
    static const std::vector<Kind> kinds{
        single.operator()<wg::BattleConfig, &Registry::battleConfig_>(),
        single.operator()<wg::HeroExpConfig, &Registry::heroExpConfig_>(),
        single.operator()<wg::AdditionDescConfig, &Registry::additionDescConfig_>(),
        table.operator()<TaskConfig, &Registry::taskConfigData_>(),
        table.operator()<PropConfig, &Registry::propConfigData_>(),
        single.operator()<wg::HeroRandomWakeUpAttributeCommonConfig,
                          &Registry::heroRandomWakeUpAttributeCommonConfig_>(),
        single.operator()<wg::LobbyAudioConfig, &Registry::lobbyAudioConfig_>(),
        single.operator()<wg::CurrencyConfig, &Registry::currencyConfig_>(),
        single.operator()<wg::ExchangeCodeConfig, &Registry::exchangeCodeConfig_>(),
        single.operator()<wg::RoomActConfig, &Registry::roomActConfig_>(),
        single.operator()<wg::SuperWeaponTestConfig, &Registry::superWeaponTestConfig_>(),
        table.operator()<MonsterConfig, &Registry::monsterConfigData_>(),
        table.operator()<BattleItemConfig, &Registry::battleItemConfigData_>(),
        table.operator()<SkillConfig, &Registry::skillConfigData_>(),
        table.operator()<HeroConfig, &Registry::heroConfigData_>(),
        table.operator()<HeroAttributeConfig, &Registry::heroAttributeConfigData_>(),
        table.operator()<LevelConfig, &Registry::levelConfigData_>(),
        table.operator()<LevelMapConfig, &Registry::levelMapConfigData_>(),
        table.
        operator()<AttributeAdditionCountConfig, &Registry::attributeAdditionCountConfigData_>(),
        table.operator()<MonsterRepeatSpawnConfig, &Registry::monsterRepeatSpawnConfigData_>(),
        table.operator()<MonsterOnceSpawnConfig, &Registry::monsterOnceSpawnConfigData_>(),
    };
    return kinds;
}

void ConfigRegistry::AddAllConfigLoadedCb(Callback cb) {
    assert(cb && "AddAllConfigLoadedCb needs a callable: pass the set-up to run");
    if (allConfigLoaded_) {
        cb();
        return;
    }
    allConfigCb_.push_back(std::move(cb));
}

void ConfigRegistry::OnAllConfigLoaded() {
    eng::Log::Info("All Config Loaded");
    for (const auto kind : MissingSingleKinds())
        eng::Log::Error("缺少配置 {}", kind);
    // Set first: a callback that registers another gets it run at once.
    allConfigLoaded_ = true;
    const auto queued = std::move(allConfigCb_);
    allConfigCb_.clear();
    for (const auto& cb : queued)
        cb();
}

void ConfigRegistry::Dispatch(std::string_view kindName, const Json& record,
                              std::string_view sourceName) {
    if (record.is_null() || (record.is_object() && record.empty()))
        return;
    for (const auto& kind : Kinds()) {
        if (kind.name != kindName)
            continue;
        ReadContext ctx{std::string(sourceName)};
        if (!record.is_object()) {
            ctx.TypeError("object");
            return;
        }
        kind.store(*this, record, ctx);
        return;
    }
}

void ConfigRegistry::DispatchDocument(const Json& document, std::string_view sourceName,
                                      const RecordObserver& beforeEach) {
    const auto kind = document.is_object() ? document.find("kind") : document.end();
    if (!document.is_object() || kind == document.end() || !kind->is_string()) {
        eng::Log::Error("配置文件缺少 kind {}", sourceName);
        return;
    }
    const auto records = document.find("records");
    if (records == document.end() || !records->is_array()) {
        eng::Log::Error("配置文件缺少 records 数组 {}", sourceName);
        return;
    }
    const auto& kindName = kind->get_ref<const std::string&>();
    const auto& kinds = Kinds();
    if (std::none_of(kinds.begin(), kinds.end(), [&](const Kind& known) { return known.name == kindName; })) {
        // A misspelt kind would otherwise drop a whole file of records unseen.
        eng::Log::Error("配置文件的 kind 未知 {}: {}", kindName, sourceName);
        return;
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (beforeEach)
            beforeEach(kindName, (*records)[i]);
        Dispatch(kindName, (*records)[i], fmt::format("{} records[{}]", sourceName, i));
    }
}

void ConfigRegistry::DispatchDocumentText(std::string_view text, std::string_view sourceName,
                                          const RecordObserver& beforeEach) {
    const auto document = eng::json::Parse(text);
    if (!document) {
        eng::Log::Error("配置文件不是有效的 JSON {}", sourceName);
        return;
    }
    DispatchDocument(*document, sourceName, beforeEach);
}

std::size_t ConfigRegistry::RecordCount() const {
    std::size_t total = 0;
    for (const auto& kind : Kinds())
        total += kind.count(*this);
    return total;
}

std::vector<std::string_view> ConfigRegistry::KindNames() {
    std::vector<std::string_view> names;
    for (const auto& kind : Kinds())
        names.push_back(kind.name);
    return names;
}

std::vector<std::string_view> ConfigRegistry::MissingSingleKinds() const {
    std::vector<std::string_view> missing;
    for (const auto& kind : Kinds()) {
        if (kind.present && !kind.present(*this))
            missing.push_back(kind.name);
    }
    return missing;
}

}  // namespace wg
