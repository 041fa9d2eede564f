/*
 * Hands out list items by index, reusing live ones, and hides the surplus. A reused item keeps its
 * active state, so one hidden earlier has to be activated by the caller.
 */
#include "framework/ListItems.h"

namespace wg::CommonUtils {

eng::GameObject& ListItemAt(std::vector<eng::Handle<eng::GameObject>>& itemList, std::size_t i,
                            const eng::GameObject& itemTemplate, eng::GameObject& parent) {
    if (i < itemList.size()) {
        if (eng::GameObject* item = itemList[i].Get()) return *item;
        itemList[i] = &eng::Instantiate(itemTemplate, &parent);
        return *itemList[i].Get();
    }
    // Adds a single slot, so indices should be requested in order from 0.
    itemList.emplace_back(&eng::Instantiate(itemTemplate, &parent));
    return *itemList.back().Get();
}

void HideListItemsFrom(const std::vector<eng::Handle<eng::GameObject>>& itemList, std::size_t count) {
    for (std::size_t i = count; i < itemList.size(); ++i) {
        if (eng::GameObject* item = itemList[i].Get()) item->SetActive(false);
    }
}

}  // namespace wg::CommonUtils
