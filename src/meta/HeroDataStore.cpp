/*
 * Repairs a loaded hero store in place, one record at a time, and reports whether anything changed
 * so that the caller knows to save. Surviving records keep their order.
 */
#include "meta/HeroDataStore.h"

#include <algorithm>
#include <unordered_set>

#include "framework/LoadRepair.h"
#include "meta/Constant.h"

namespace wg {
namespace {

bool RepairHeroState(HeroState& state) {
    if (state < HeroState::UnFind) {
        state = HeroState::UnFind;
        return true;
    }
    if (state > HeroState::WakeUp) {
        state = HeroState::WakeUp;
        return true;
    }
    return false;
}

bool RepairWakeUpAttributes(std::vector<std::string>& list) {
    std::vector<std::string> kept;
    // These views point into the strings of `list`, so `kept` takes copies and `list` is replaced
    // only after the loop.
    std::unordered_set<std::string_view> seen;
    for (const std::string& id : list) {
        if (kept.size() == static_cast<std::size_t>(Constant::HeroMaxWakeAttribute)) break;
        if (!id.empty() && seen.insert(id).second) kept.push_back(id);
    }
    // Entries are only dropped, never edited or reordered, so equal sizes mean an unchanged list.
    if (kept.size() == list.size()) return false;
    list = std::move(kept);
    return true;
}

}  // namespace

bool RepairLoadedHeroDataStore(HeroDataStore& store, std::int64_t now) {
    bool changed = false;
    std::unordered_set<std::string> seenIds;
    std::vector<HeroData> kept;
    kept.reserve(store.dataList.size());
    for (HeroData& data : store.dataList) {
        if (data.id.empty() || !seenIds.insert(data.id).second) {
            changed = true;
            continue;
        }
        // `|=` does not short-circuit, so this repair and the later ones run even when `changed`
        // is already true.
        changed |= RepairHeroState(data.state);
        if (data.findHeroTime < 0 || data.findHeroTime > now) {
            // A time before 1970 reads as long ago; one from the future restarts the wait now.
            data.findHeroTime = data.findHeroTime < 0 ? 0 : now;
            changed = true;
        }
        changed |= RepairWakeUpAttributes(data.wakeUpAttributeList);
        kept.push_back(std::move(data));
    }
    store.dataList = std::move(kept);
    changed |= RepairNotNegative(store.probabilityUpCount);
    changed |= RepairNotNegative(store.randomCount);
    return changed;
}

}  // namespace wg
