/*
 * Walks the monster table and checks that each named portrait animation exists and is JSON with
 * the state that LevelBossIcon plays. Failures go to the monster's own record, and the loop
 * carries on with the next one.
 */
#include "ui/battle/BattleHudContentChecks.h"

#include <fmt/format.h>

#include "battle/MonsterConfig.h"
#include "engine/json/Json.h"
#include "ui/battle/LevelBossIcon.h"

namespace wg {

void CheckBossPortraitContent(const ContentCheck& check) {
    for (const auto& monster : check.config.Table<MonsterConfig>().GetAll()) {
        const std::string& address = monster->enemyIconAnim.address();
        if (address.empty()) continue;  // a monster that is never a boss needs no portrait
        RecordCheck record = check.About(*monster);
        // A missing asset ends this monster here, so it isn't reported a second time for lacking
        // the state.
        if (!record.ExpectAsset(address, "enemyIconAnim")) continue;
        const auto text = check.assets.ReadText(address);
        const auto document = text ? eng::json::Parse(*text) : std::nullopt;
        // Stays false for unreadable text, broken JSON or an absent states array, so these fail
        // with the same message as a missing state.
        bool found = false;
        if (document && document->is_object() && document->contains("states") && (*document)["states"].is_array()) {
            for (const eng::json::Json& state : (*document)["states"])
                found = found || (state.is_object() && state.value("name", "") == kBossIconState);
        }
        if (!found) record.Fail(fmt::format("enemyIconAnim {} 缺少状态 {}", address, kBossIconState));
    }
}

}  // namespace wg
