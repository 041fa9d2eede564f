/*
 * Builds the hero tab's card list once the configs are loaded and keeps the selected card, the
 * figure and the info above it on the same hero. Selection has one path, OnSelectRole, used by
 * card taps, by the first build and by the end of a scroll request. Scroll requests are dropped
 * until the cards exist; after that the list glides first and a coroutine selects when the glide
 * time is over.
 */
#include "ui/hero/UIRole.h"

#include <algorithm>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"
#include "ui/hero/RoleBox.h"
#include "ui/hero/RoleInfo.h"

namespace wg {

namespace {

eng::ui::RectTransform* RectAt(const eng::GameObject& root, std::string_view path) {
    eng::GameObject* node = FindWidget(root, path);
    return node != nullptr ? node->GetComponent<eng::ui::RectTransform>() : nullptr;
}

}  // namespace

void UIRole::Awake() { cards_.Bind(gameObject(), "List/Viewport/Content", "CardTemplate"); }

void UIRole::Start() {
    ConfigManager& config = *ConfigManager::Instance();
    if (config.AllConfigLoaded()) {
        Build();
        return;
    }
    // Loading may finish after the panel is gone, so the callback goes through a handle.
    const eng::Handle<UIRole> self(this);
    config.AddAllConfigLoadedCb([self] {
        if (UIRole* role = self.Get()) role->Build();
    });
}

void UIRole::OnEnable() {
    LobbyEvent::OnSelectRole().AddListener(this, &UIRole::OnSelectRole);
    LobbyEvent::OnSelectRoleScroll().AddListener(this, &UIRole::OnSelectRoleScroll);
}

void UIRole::Build() {
    std::vector<std::string> ids;
    for (const auto& hero : ConfigManager::Instance()->Table<HeroConfig>().GetAll()) ids.push_back(hero->id);
    // A stable sort keeps ids that compare equal in table order, so the list looks the same on
    // each build.
    std::stable_sort(ids.begin(), ids.end(), HeroLook::ByNumericId);
    cards_.Rebuild(ids);
    built_ = true;
    // The first hero is selected so that the header isn't left empty; an empty table selects
    // nothing.
    if (!ids.empty()) OnSelectRole(ids.front());
}

void UIRole::OnSelectRole(const std::string& heroId) {
    // A hero without a card stops here and the header and selected_ keep the previous hero. This
    // also covers events that arrive before Build, when there are no cards yet.
    if (!cards_.Select(heroId)) return;
    selected_ = heroId;
    if (const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(heroId)) {
        const HeroState state = HeroManager::Instance()->GetHeroData(heroId).state;
        // An unfound hero's figure is hidden, though its sprite is still set.
        SetActiveAt(gameObject(), "Header/Figure", state != HeroState::UnFind);
        SetSpriteAt(gameObject(), "Header/Figure", HeroLook::Figure(*config, state == HeroState::WakeUp));
    }
    eng::GameObject* info = FindWidget(gameObject(), "Header/Info");
    if (auto* roleInfo = info != nullptr ? info->GetComponent<RoleInfo>() : nullptr) roleInfo->SetHero(heroId);
}

// Measures how far the card's top edge lies below the content's top, taking the card's anchor
// point as its middle. A card at y -250 and 100 high gives -(-250 + 50) = 200.
float UIRole::ScrollOffsetOf(const std::string& heroId) const {
    const RoleBox* box = cards_.Find(heroId);
    const eng::ui::RectTransform* card =
        box != nullptr ? box->gameObject().GetComponent<eng::ui::RectTransform>() : nullptr;
    const eng::ui::RectTransform* content = RectAt(gameObject(), "List/Viewport/Content");
    const eng::ui::RectTransform* view = RectAt(gameObject(), "List/Viewport");
    if (card == nullptr || content == nullptr || view == nullptr) return 0.0f;
    // The furthest the list can move: a content of 1000 in a view of 400 gives 600, and a content
    // shorter than the view gives 0. A card whose top is at 850 is therefore held at 600, the
    // list's end.
    const float maxOffset = std::max(content->rect().height - view->rect().height, 0.0f);
    return std::clamp(-(card->anchoredPosition().y + card->rect().height * 0.5f), 0.0f, maxOffset);
}

void UIRole::OnSelectRoleScroll(const std::string& heroId) {
    if (!built_ || cards_.Find(heroId) == nullptr) return;
    eng::GameObject* list = FindWidget(gameObject(), "List");
    auto* scroll = list != nullptr ? list->GetComponent<eng::ui::ScrollView>() : nullptr;
    const eng::ui::RectTransform* content = RectAt(gameObject(), "List/Viewport/Content");
    const eng::ui::RectTransform* view = RectAt(gameObject(), "List/Viewport");
    if (scroll != nullptr && content != nullptr && view != nullptr) {
        const float maxOffset = std::max(content->rect().height - view->rect().height, 0.0f);
        // The scroll position runs from 1 at the top to 0 at the bottom, the reverse of the
        // offset: 200 of 600 becomes about 0.67. A list that fits its view has a range of 0, which
        // must not be divided by, and stays at the top.
        const float y = maxOffset > 0.0f ? 1.0f - ScrollOffsetOf(heroId) / maxOffset : 1.0f;
        scroll->ScrollTo({scroll->normalizedPosition().x, y}, kScrollSeconds);
    }
    // A newer request replaces the pending selection as the glide replaces the old one.
    StopCoroutine(scrollSelect_);
    scrollSelect_ = StartCoroutine(SelectAfterScroll(heroId));
}

// Takes the id by value, because the coroutine goes on after the caller's reference may have
// ended.
eng::Coroutine UIRole::SelectAfterScroll(std::string heroId) {
    co_await eng::WaitForSeconds(kScrollSeconds);
    OnSelectRole(heroId);
}

}  // namespace wg
