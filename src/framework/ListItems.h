#pragma once
// Filling a list view from data: item i shows data i. Items are reused across
// refills and never destroyed; the ones beyond the data are hidden, so a list
// that shrinks and grows again keeps its nodes (and their pooled textures).
#include <cassert>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace wg::CommonUtils {

namespace detail {

inline eng::GameObject& NodeOf(eng::GameObject& node) { return node; }
inline const eng::GameObject& NodeOf(const eng::GameObject& node) { return node; }
template <class Item>
eng::GameObject& NodeOf(Item& item) {
    return item.gameObject();
}
template <class Item>
const eng::GameObject& NodeOf(const Item& item) {
    return item.gameObject();
}

// A clone of the template's node under `parent`, as the list's item type.
template <class Item>
Item& MakeListItem(const Item& itemTemplate, eng::GameObject& parent) {
    eng::GameObject& node = eng::Instantiate(NodeOf(itemTemplate), &parent);
    if constexpr (std::is_same_v<Item, eng::GameObject>) {
        return node;
    } else {
        Item* item = node.GetComponent<Item>();
        assert(item != nullptr && "the list item template must carry the item component");
        return *item;
    }
}

}  // namespace detail

// Items as plain scene nodes (Item = eng::GameObject) or as components of
// type Item on them. An item destroyed from outside is made again in its place.
template <class Data, class Item>
void InitListItem(const std::vector<Data>& dataList, std::vector<eng::Handle<Item>>& itemList, const Item& itemTemplate,
                  eng::GameObject& parent, const std::function<void(const Data&, Item&)>& setItemAction) {
    if (itemList.size() < dataList.size()) itemList.resize(dataList.size());
    for (std::size_t i = 0; i < dataList.size(); ++i) {
        Item* item = itemList[i].Get();
        if (item == nullptr) {
            item = &detail::MakeListItem(itemTemplate, parent);
            itemList[i] = item;
        }
        detail::NodeOf(*item).SetActive(true);
        if (setItemAction) setItemAction(dataList[i], *item);
    }
    for (std::size_t i = dataList.size(); i < itemList.size(); ++i) {
        if (Item* item = itemList[i].Get()) detail::NodeOf(*item).SetActive(false);
    }
}

}  // namespace wg::CommonUtils
