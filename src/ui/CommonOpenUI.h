#pragma once
// Buttons that open a panel by an authored name: CommonOpenUI with no data,
// CommonOpenRewardUI with the reward panel's argument built from its fields.
// Each sits on a node with an eng::ui::Button.
#include <string>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "types/CurrencyType.h"

namespace wg {

class CommonOpenUI : public eng::Component {
public:
    std::string uiName;  // authored

    void OnClick();

    ENG_REFLECT(CommonOpenUI, uiName)

protected:
    void Awake() override;
};

class CommonOpenRewardUI : public eng::Component {
public:
    // Authored.
    std::string uiPath;
    bool hasCost = false;
    CurrencyCount cost;
    CurrencyCount rewardCount;
    bool autoClose = false;
    int ratio = 1;

    void OnClick();

    ENG_REFLECT(CommonOpenRewardUI, uiPath, hasCost, cost, rewardCount, autoClose, ratio)

protected:
    void Awake() override;
};

}  // namespace wg
