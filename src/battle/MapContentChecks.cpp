/*
 * Walks the table of level maps and reports broken records through one RecordCheck per map,
 * covering the map's own rules and the cell templates in its three lists.
 */
#include "battle/MapContentChecks.h"

#include <fmt/format.h>

#include "battle/BattleCameraView.h"
#include "battle/LevelMapCheck.h"
#include "battle/LevelMapConfig.h"

namespace wg {
namespace {

template <class Cells>
void ExpectCellTemplates(RecordCheck& record, const Cells& cells, std::string_view field) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        record.ExpectAsset(cells[i].mapPrefab.address(), fmt::format("{}[{}] mapPrefab", field, i));
}

}  // namespace

void CheckMapContent(const ContentCheck& check) {
    for (const auto& map : check.config.Table<LevelMapConfig>().GetAll()) {
        RecordCheck record = check.About(*map);
        // CheckLevelMapConfig logs what it finds, so running it inside ExpectNoLoggedErrors ties
        // those errors to this record; its bool result is not needed.
        record.ExpectNoLoggedErrors([&] { CheckLevelMapConfig(*map, BattleCameraViewSize(kBattleWidestAspect)); });
        ExpectCellTemplates(record, map->randomMapList, "randomMapList");
        ExpectCellTemplates(record, map->ruleMapList, "ruleMapList");
        ExpectCellTemplates(record, map->bossMapList, "bossMapList");
    }
}

}  // namespace wg
