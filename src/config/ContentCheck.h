#pragma once
// What a content check works with, and the rules every owner's checks share.
// A check is a function over the loaded records that reports each fault it
// finds about one record through a RecordCheck:
//
//   for (const auto& level : check.config.Table<LevelConfig>().GetAll()) {
//       RecordCheck record = check.About(*level);
//       record.ExpectRecord(check.config.Table<MonsterConfig>(), level->finalBossId, "finalBossId");
//   }
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "config/ConfigRegistry.h"
#include "config/ContentReport.h"
#include "engine/assets/AssetLoader.h"

namespace wg {

class RecordCheck {
public:
    RecordCheck(ContentReport& report, const eng::AssetLoader& assets, std::string_view kind, std::string_view id);

    void Fail(std::string message);

    // `id` names a record of `table`; an empty id names none.
    template <class T>
    bool ExpectRecord(const ConfigData<T>& table, std::string_view id, std::string_view field) {
        return ExpectFound(!id.empty() && table.Get(id) != nullptr, T::ReflectName(), id, field);
    }
    // The same for a table kind known by its name only: the records of folders
    // later in the layer order than the rule's own.
    bool ExpectRecord(const ConfigRegistry& config, std::string_view kindName, std::string_view id,
                      std::string_view field) {
        return ExpectFound(!id.empty() && config.HasTableRecord(kindName, id), kindName, id, field);
    }

    // `address` names an asset; empty names none.
    bool ExpectAsset(std::string_view address, std::string_view field);

    // The entries' keys never decrease, as readers that stop at the first larger key need.
    template <class List, class Key>
    void ExpectSortedBy(const List& list, Key key, std::string_view field, std::string_view keyName) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (key(list[i]) < key(list[i - 1])) {
                Fail(fmt::format("{} 未按 {} 升序排列: 第 {} 项", field, keyName, i));
                return;
            }
        }
    }

    // Runs a rule that the game shares with its run time; what it logs are faults.
    void ExpectNoLoggedErrors(const std::function<void()>& rule);

private:
    bool ExpectFound(bool found, std::string_view kindName, std::string_view id, std::string_view field);

    ContentReport& report_;
    const eng::AssetLoader& assets_;
    std::string kind_;
    std::string id_;
};

struct ContentCheck {
    const ConfigRegistry& config;
    const eng::AssetLoader& assets;
    ContentReport& report;

    // A record of a table kind.
    template <class T>
    RecordCheck About(const T& record) const {
        return RecordCheck(report, assets, T::ReflectName(), record.id);
    }
    // A single-record kind, or one entry of it named by `entry`.
    RecordCheck AboutSingle(std::string_view kind, std::string_view entry = ContentReport::kNoId) const {
        return RecordCheck(report, assets, kind, entry);
    }
};

}  // namespace wg
