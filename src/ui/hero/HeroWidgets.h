#pragma once
// Small widgets of the hero screens.
//
// AttributeItem: one line of the attribute sheet. Layout: Icon, Name, Value.
// WakeUpAttributeItem: one wake-up slot. Layout: Locked, Normal, Super (pictures),
// Text, Select (the selection frame); the node itself is the slot's Button.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "meta/HeroAttributeConfig.h"

namespace wg {

class AttributeItem : public eng::Component {
public:
    // The lobby value: the props' totals over the hero's base hp.
    void SetAttribute(const HeroAttributeConfig& config, int heroHp);
};

class WakeUpAttributeItem : public eng::Component {
public:
    static constexpr std::string_view kLockedText = "未解锁";
    static constexpr std::string_view kSuperPrefix = "传说:";

    // Empty `attId`: the locked look.
    void SetAttribute(const std::string& attId);
    void SetSelected(bool selected);
    const std::string& attId() const { return attId_; }
    std::function<void()> onSelectCb;

protected:
    void Awake() override;

private:
    void Select();

    std::string attId_;
};

}  // namespace wg
