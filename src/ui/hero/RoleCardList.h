#pragma once
// The cards of a hero list, cloned from the list's hidden card template, and
// the one selection they show.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace wg {

class RoleBox;

class RoleCardList {
public:
    // `cardTemplate` is an inactive child of `content` carrying a RoleBox.
    void Bind(const eng::GameObject& root, std::string_view contentPath, std::string_view cardTemplate);
    // Replaces the cards by one per id, in order.
    void Rebuild(const std::vector<std::string>& heroIds);
    // Marks only the hero's card; false when no card shows it.
    bool Select(const std::string& heroId);
    RoleBox* Find(const std::string& heroId) const;
    const std::vector<eng::Handle<RoleBox>>& cards() const { return cards_; }

private:
    eng::Handle<eng::GameObject> content_;
    eng::Handle<eng::GameObject> template_;
    std::vector<eng::Handle<RoleBox>> cards_;
};

}  // namespace wg
