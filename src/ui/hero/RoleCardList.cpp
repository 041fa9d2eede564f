/*
 * Clones one card per hero id from a template found in the scene and keeps handles to the clones.
 * Bind must come first, since Rebuild does nothing but drop the old cards while the content or
 * template is unknown. Select and Find then search the cards by the hero id each one holds.
 */
#include "ui/hero/RoleCardList.h"

#include "engine/assets/Template.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/RoleBox.h"

namespace wg {

void RoleCardList::Bind(const eng::GameObject& root, std::string_view contentPath, std::string_view cardTemplate) {
    eng::GameObject* content = FindWidget(root, contentPath);
    if (content == nullptr) return;
    content_ = content->handle();
    eng::GameObject* card = FindWidget(*content, cardTemplate);
    if (card == nullptr) return;
    // The template is a child of the content, so it has to be hidden or it would show as an extra
    // card.
    card->SetActive(false);
    template_ = card->handle();
}

void RoleCardList::Rebuild(const std::vector<std::string>& heroIds) {
    for (const eng::Handle<RoleBox>& card : cards_)
        if (RoleBox* box = card.Get()) eng::Destroy(box->gameObject());
    // Cleared before the checks below, so a failed rebuild leaves an empty list and no handles to
    // destroyed cards.
    cards_.clear();
    eng::GameObject* content = content_.Get();
    const eng::GameObject* cardTemplate = template_.Get();
    if (content == nullptr || cardTemplate == nullptr) return;
    for (const std::string& id : heroIds) {
        eng::GameObject& card = eng::Instantiate(*cardTemplate, content);
        card.SetName("Role_" + id);
        // The clone comes from the hidden template and has to be switched on.
        card.SetActive(true);
        RoleBox* box = card.GetComponent<RoleBox>();
        if (box == nullptr) continue;
        box->SetHero(id);
        box->SetSelected(false);
        cards_.emplace_back(*box);
    }
    // Lays the list out now, so positions and heights can be read right after the rebuild.
    if (auto* rect = content->GetComponent<eng::ui::RectTransform>()) eng::ui::LayoutRebuilder::ForceRebuild(*rect);
}

bool RoleCardList::Select(const std::string& heroId) {
    bool found = false;
    // Runs through every card without stopping at the match, because the others must lose their
    // mark. An unknown id therefore clears the selection and returns false.
    for (const eng::Handle<RoleBox>& card : cards_) {
        RoleBox* box = card.Get();
        if (box == nullptr) continue;
        box->SetSelected(box->heroId() == heroId);
        found = found || box->heroId() == heroId;
    }
    return found;
}

RoleBox* RoleCardList::Find(const std::string& heroId) const {
    for (const eng::Handle<RoleBox>& card : cards_)
        if (RoleBox* box = card.Get(); box != nullptr && box->heroId() == heroId) return box;
    return nullptr;
}

}  // namespace wg
