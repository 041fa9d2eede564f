/*
 * Fills two small widgets from config rows and live player data. The attribute line combines a
 * hero's base hp with the prop totals each time it is set and keeps nothing, while the wake-up
 * slot remembers its attribute id so that its owner can later compare it with new data. A tap on a
 * slot only runs the callback its owner stored; the selection frame changes when the owner calls
 * back in.
 */
#include "ui/hero/HeroWidgets.h"

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/AttributeAdditionCountConfig.h"
#include "meta/HeroAttributeValue.h"
#include "meta/PropManager.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"

namespace wg {

void AttributeItem::SetAttribute(const HeroAttributeConfig& config, int heroHp) {
    const std::string& icon = config.icon.address();
    // An icon the catalogue doesn't draw leaves the node's present picture in place.
    if (HeroLook::HasArt(icon)) SetSpriteAt(gameObject(), "Icon", icon);
    SetTextAt(gameObject(), "Name", config.attributeName);
    const PropManager* props = PropManager::Instance();
    // The lookup is passed as a callback, and without a PropManager each addition counts as 0.
    SetTextAt(gameObject(), "Value", GetLobbyAttributeValue(config.attributeType, heroHp, [props](AdditionType type) {
                  return props != nullptr ? props->GetTotalAdditionCount(type) : 0.0f;
              }));
}

void WakeUpAttributeItem::Awake() { BindClick(*this, "", &WakeUpAttributeItem::Select); }

void WakeUpAttributeItem::SetAttribute(const std::string& attId) {
    attId_ = attId;
    const AttributeAdditionCountConfig* config =
        attId.empty() ? nullptr : ConfigManager::Instance()->Table<AttributeAdditionCountConfig>().Get(attId);
    // An empty id is an ordinary locked slot; only an id without a config row is logged, and it
    // then looks locked too.
    if (!attId.empty() && config == nullptr) eng::Log::Error("当前属性配置不存在 {}", attId);
    const bool locked = config == nullptr;
    const bool super = config != nullptr && config->isSuper;
    SetActiveAt(gameObject(), "Locked", locked);
    SetActiveAt(gameObject(), "Normal", !locked && !super);
    SetActiveAt(gameObject(), "Super", super);
    SetTextAt(gameObject(), "Text",
              locked  ? std::string(kLockedText)
              : super ? std::string(kSuperPrefix) + config->desc
                      : config->desc);
}

void WakeUpAttributeItem::SetSelected(bool selected) { SetActiveAt(gameObject(), "Select", selected); }

void WakeUpAttributeItem::Select() {
    // The callback may be unset, and calling an empty std::function would throw.
    if (onSelectCb) onSelectCb();
}

}  // namespace wg
