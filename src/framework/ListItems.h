#pragma once
// Filling a list view from data: item i shows data i. Items are reused across
// refills and never destroyed; the ones beyond the data are hidden, so a list
// that shrinks and grows again keeps its nodes (and their pooled textures).
#include <cassert>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace wg::CommonUtils {

// The i-th item node of `itemList`, made from `itemTemplate` under `parent`
// when the list has none yet or the one it had is gone (destroyed from outside).
eng::GameObject& ListItemAt(std::vector<eng::Handle<eng::GameObject>>& itemList, std::size_t i,
                            const eng::GameObject& itemTemplate, eng::GameObject& parent);

// Shows only the first `count` items.
void HideListItemsFrom(const std::vector<eng::Handle<eng::GameObject>>& itemList, std::size_t count);

// Items as plain scene nodes.
template <class Data>
void InitListItem(const std::vector<Data>& dataList, std::vector<eng::Handle<eng::GameObject>>& itemList,
                  const eng::GameObject& itemTemplate, eng::GameObject& parent,
                  const std::function<void(const Data&, eng::GameObject&)>& setItemAction) {
    for (std::size_t i = 0; i < dataList.size(); ++i) {
        eng::GameObject& item = ListItemAt(itemList, i, itemTemplate, parent);
        item.SetActive(true);
        if (setItemAction) setItemAction(dataList[i], item);
    }
    HideListItemsFrom(itemList, dataList.size());
}

// Items as components of type Item on the nodes (the list keeps the nodes;
// `items` mirrors them as components for the caller).
template <class Data, class Item>
void InitListItem(const std::vector<Data>& dataList, std::vector<eng::Handle<Item>>& itemList,
                  const Item& itemTemplate, eng::GameObject& parent,
                  const std::function<void(const Data&, Item&)>& setItemAction) {
    std::vector<eng::Handle<eng::GameObject>> nodes;
    nodes.reserve(itemList.size());
    for (const auto& item : itemList) nodes.emplace_back(item.Get() != nullptr ? &item.Get()->gameObject() : nullptr);
    InitListItem<Data>(dataList, nodes, itemTemplate.gameObject(), parent,
                       [&](const Data& data, eng::GameObject& node) {
                           Item* item = node.GetComponent<Item>();
                           assert(item != nullptr && "the list item template must carry the item component");
                           if (item != nullptr && setItemAction) setItemAction(data, *item);
                       });
    itemList.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        eng::GameObject* node = nodes[i].Get();
        itemList[i] = node != nullptr ? node->GetComponent<Item>() : nullptr;
    }
}

}  // namespace wg::CommonUtils
